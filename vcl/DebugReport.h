// The cause of an error for a developer: every error that reaches a box is also written to the
// debugger's output, which a debugger (or Wine's WINEDEBUG=+debugstr) shows. The user sees
// nothing of it, and nothing is written to a file.
#pragma once
#include "rtl/SysUtils.h"

// One line: "<class>: <message> [Systemfehler <code> (0x<hex>): <the system's text for it>]".
// The system's text is left out for code 0 and for a code the system has no text for.
void ReportToDebugger(const Exception& error);
