/*
 * Disables the thread's visible, enabled top-level windows for the object's lifetime, then enables
 * those again and reactivates the earlier active window.
 */
#include "vcl/TaskWindows.h"

TaskWindowsDisabled::TaskWindowsDisabled() : active_(GetActiveWindow()) {
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) -> BOOL {
        // A window already disabled is not listed, so the destructor leaves it disabled.
        if (IsWindowVisible(window) && IsWindowEnabled(window)) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&disabled_));
  for (HWND window : disabled_) EnableWindow(window, FALSE);
}

TaskWindowsDisabled::~TaskWindowsDisabled() {
  for (HWND window : disabled_) {
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  if (active_ && IsWindow(active_)) SetActiveWindow(active_);
}
