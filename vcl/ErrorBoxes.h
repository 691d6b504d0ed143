// The two boxes that show an error: the error box of the running program (members of
// TApplication: HandleException, ShowException, MessageBox) and the start-up error box.
#pragma once
#include "rtl/SysUtils.h"

// The start-up error box: the error's class, module, address and message, with no owner window.
void ShowStartupError(const Exception& error);
