#include "vcl/FocusHandOff.h"

namespace {
// The program has one application window and so one hand-off window.
TFocusHandOff* current = nullptr;

// True when a visible always-on-top window holds the point.
bool UnderTopMostWindow(POINT point) {
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (!(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST)) break;  // the band lies on top
    RECT rect;
    if (IsWindowVisible(window) && GetWindowRect(window, &rect) && PtInRect(&rect, point)) return true;
  }
  return false;
}

// A corner of the screen that no always-on-top window covers: mutter gives no focus to a new
// window that one covers. The top left corner when each is covered.
POINT FreeCorner() {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
  const int bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1;
  for (const POINT corner : {POINT{left, top}, POINT{right, top}, POINT{left, bottom}, POINT{right, bottom}}) {
    if (!UnderTopMostWindow(corner)) return corner;
  }
  return {left, top};
}
}  // namespace

TFocusHandOff::TFocusHandOff(HWND applicationWindow) {
  CreateOwnWindow({"TFocusHandOff"}, {.Style = WS_POPUP | WS_SYSMENU, .Parent = applicationWindow});
  current = this;
}

TFocusHandOff::~TFocusHandOff() {
  if (current == this) current = nullptr;
}

void TFocusHandOff::Follow() {
  // Hidden first, so that the window manager takes it as newly shown.
  ShowWindow(Window(), SW_HIDE);
  const POINT place = FreeCorner();
  SetWindowPos(Window(), nullptr, place.x, place.y, 0, 0,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
}

void FollowActivation() {
  if (current) current->Follow();
}
