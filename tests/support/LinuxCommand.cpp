#include "tests/support/LinuxCommand.h"

#include <windows.h>

#include <fstream>

#include "tests/support/Paths.h"
#include "tests/support/Wait.h"

namespace driver {

bool StartShellCommand(const std::string& command) {
  std::string line = "sh -c \"" + command + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool RunShellCommand(const std::string& command) {
  static int count = 0;
  const std::string done = "/tmp/zorvandel-command-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(++count);
  // The exit status goes to a partial file first, so that the file appears whole.
  if (!StartShellCommand(command + "; echo $? > " + done + ".part && mv " + done + ".part " + done)) return false;
  const std::string doneFile = WindowsPath(done);
  if (!WaitUntil([&] { return GetFileAttributesA(doneFile.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20s)) return false;
  int status = -1;
  std::ifstream(doneFile) >> status;
  DeleteFileA(doneFile.c_str());
  return status == 0;
}

}  // namespace driver
