// A program started by the test. Ending the object ends the process if it still runs, so a
// failing test never leaves it behind.
#pragma once
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

namespace driver {

// Ends the process if it still runs, and waits a while for it to be gone.
void EndProcess(HANDLE process);

class RunningProgram {
 public:
  // Starts `exe` (a Windows path) in the given start mode (SW_SHOWNORMAL, SW_SHOWMINNOACTIVE...),
  // with `arguments` after the program's name on its command line. Throws std::runtime_error when
  // the process cannot be created.
  explicit RunningProgram(const std::string& exe, int startMode = SW_SHOWNORMAL, const std::string& arguments = {});
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  ~RunningProgram();

  DWORD Id() const { return id_; }
  HANDLE Process() const { return process_; }
  std::chrono::steady_clock::time_point StartTime() const { return started_; }

  // Waits for the process to end by itself; its exit code, or nothing after `timeout`.
  // Without a window manager Wine waits two seconds for each visible window at the end, and a
  // busy machine adds more: the bound is generous.
  std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  bool Running() const;

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace driver
