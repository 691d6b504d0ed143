/*
 * Walks the top-level windows from the top down, disables this thread's visible, enabled ones and
 * tells the focus hand-off; the destructor enables them again.
 */
#include "vcl/TaskWindowsDisabled.h"

#include "vcl/FocusHandOff.h"

TaskWindowsDisabled::TaskWindowsDisabled() : active_(GetActiveWindow()) {
  const DWORD thread = GetCurrentThreadId();
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (GetWindowThreadProcessId(window, nullptr) == thread && IsWindowVisible(window) && IsWindowEnabled(window)) {
      disabled_.push_back(window);
    }
  }
  for (HWND window : disabled_) EnableWindow(window, FALSE);
  ExpectModalBox(active_);
}

TaskWindowsDisabled::~TaskWindowsDisabled() {
  for (HWND window : disabled_) {
    // A window may have been destroyed since it was listed.
    if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  if (active_ && IsWindow(active_)) {
    SetActiveWindow(active_);
    FollowActivation();
  }
}
