// The start-up error box: shown for an error that escapes the main routine, before or after the
// application's windows exist.
#pragma once
#include "rtl/SysUtils.h"

// The error's class, module, address and message, with no owner window; also written to the
// debugger's output with its cause.
void ShowStartupError(const Exception& error);
