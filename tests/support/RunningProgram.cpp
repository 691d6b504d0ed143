#include "tests/support/RunningProgram.h"

#include <stdexcept>

namespace driver {

RunningProgram::RunningProgram(const std::string& exe, int startMode, const std::string& arguments) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(startMode);
  PROCESS_INFORMATION info{};
  std::string commandLine = "\"" + exe + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  const auto create = [&] {
    started_ = std::chrono::steady_clock::now();
    return CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &info);
  };
  // ERROR_INTERNAL_ERROR is Wine's word for a new process that went, with exit code 0, before
  // Wine had finished starting it and before the program's entry point; now and then a busy
  // machine sees one. A program that fails as it starts ends with a code of its own and fails the
  // test as before.
  if (!create() && (GetLastError() != ERROR_INTERNAL_ERROR || !create())) {
    throw std::runtime_error("cannot start " + commandLine + ", error " + std::to_string(GetLastError()));
  }
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  id_ = info.dwProcessId;
}

void EndProcess(HANDLE process) {
  if (WaitForSingleObject(process, 0) != WAIT_TIMEOUT) return;
  TerminateProcess(process, 255);
  WaitForSingleObject(process, 10000);
}

RunningProgram::~RunningProgram() {
  EndProcess(process_);
  CloseHandle(process_);
}

std::optional<DWORD> RunningProgram::WaitForExit(std::chrono::milliseconds timeout) {
  if (WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

bool RunningProgram::Running() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

}  // namespace driver
