// While a modal box is up: every visible and enabled top-level window of the program is
// disabled, and afterwards enabled again with the window that was active activated again. The
// focus hand-off expects the box.
#pragma once
#include <windows.h>

#include <vector>

class TaskWindowsDisabled {
 public:
  TaskWindowsDisabled();
  ~TaskWindowsDisabled();
  TaskWindowsDisabled(const TaskWindowsDisabled&) = delete;
  TaskWindowsDisabled& operator=(const TaskWindowsDisabled&) = delete;

  HWND PreviouslyActive() const { return active_; }

 private:
  HWND active_;
  std::vector<HWND> disabled_;
};
