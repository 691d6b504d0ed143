#include "vcl/FocusHandOff.h"

namespace {
// The program has one application window and so one hand-off window.
TFocusHandOff* current = nullptr;
}  // namespace

TFocusHandOff::TFocusHandOff(HWND applicationWindow) : applicationWindow_(applicationWindow) {
  CreateOwnWindow({"TFocusHandOff"}, {.Style = WS_POPUP | WS_SYSMENU, .Parent = applicationWindow});
  current = this;
}

TFocusHandOff::~TFocusHandOff() {
  if (current == this) current = nullptr;
}

void TFocusHandOff::Follow() {
  RECT place;
  GetWindowRect(applicationWindow_, &place);
  // Hidden first, so that the window manager takes it as newly shown.
  ShowWindow(Window(), SW_HIDE);
  SetWindowPos(Window(), nullptr, place.left, place.top, 0, 0,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
}

void FollowActivation() {
  if (current) current->Follow();
}
