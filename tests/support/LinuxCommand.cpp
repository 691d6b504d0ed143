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
  // Wine runs a Linux program without a Windows process: it returns no process handle and leaves
  // the rest of the answer as its own stack held it. Closing that thread "handle" closed whichever
  // handle of this process had the same number; under Wine 10 at times the thread's desktop, after
  // which no window could be listed.
  if (process.hProcess) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  return true;
}

std::string LinuxTempName(const std::string& stem) {
  // The process id, and the moment the process first asked: every Wine prefix counts its process
  // ids from the same small numbers.
  static const std::string process = [] {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return std::to_string(GetCurrentProcessId()) + "-" + std::to_string(now.QuadPart);
  }();
  static int count = 0;
  return "/tmp/zorvandel-" + stem + "-" + process + "-" + std::to_string(++count);
}

bool RunShellCommand(const std::string& command) {
  const std::string done = LinuxTempName("command");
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
