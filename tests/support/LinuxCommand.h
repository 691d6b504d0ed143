// Linux programs started from the Windows side through the shell. Wine starts them from
// CreateProcess, but gives no process handle to wait on: a caller that needs one to have finished
// waits for a file that the command line writes at its end.
#pragma once
#include <string>

namespace driver {

// Starts `command` (a line for sh, without double quotes) and returns at once.
bool StartShellCommand(const std::string& command);
// Runs `command` to its end; true when it exited with 0 within a generous bound.
bool RunShellCommand(const std::string& command);
// A new name for a file in Linux's /tmp, "/tmp/zorvandel-STEM-...", that no other test process
// takes: not one of another Wine prefix either, whose process ids are counted afresh.
std::string LinuxTempName(const std::string& stem);

}  // namespace driver
