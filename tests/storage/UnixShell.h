// The Unix system below Wine, for what the Win32 API under Wine cannot make or show: symbolic
// links, file modes and owners, immutable folders. Wine starts a Unix program like any other.
#pragma once
#include "rtl/SysUtils.h"

// The Unix path of a Windows file name, quoted for the shell.
AnsiString UnixPath(const AnsiString& windowsName);

// Runs the command with /bin/sh and returns what it printed (standard output and error), or
// fails the test when it does not end within ten seconds.
AnsiString RunUnixShell(const AnsiString& command);
