// Linux programs started from the Windows side through the shell. Wine starts them from
// CreateProcess, but their process handles do not wait for them: a caller that needs one to have
// finished waits for a file that the command line writes at its end.
#pragma once
#include <string>

namespace driver {

// Starts `command` (a line for sh, without double quotes) and returns at once.
bool StartShellCommand(const std::string& command);
// Runs `command` to its end; true when it exited with 0 within a generous bound.
bool RunShellCommand(const std::string& command);

}  // namespace driver
