#include "vcl/TopMostBand.h"

#include <utility>

#include "rtl/SysUtils.h"

namespace {
constexpr UINT KeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

// The application window's top-level windows in the always-on-top band, from the top down.
std::vector<HWND> TopMostWindows(HWND applicationWindow, HWND mainWindow, TopMostBand::Scope scope) {
  std::vector<HWND> found;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (scope == TopMostBand::AboveMainWindow && window == mainWindow) break;
    if (GetWindow(window, GW_OWNER) != applicationWindow || !IsTopMost(window)) continue;
    found.push_back(window);
  }
  return found;
}
}  // namespace

// An X window manager reads the state a window asks for (_NET_WM_STATE) from the window when it
// takes the window in; Wine writes it there while the window is unmapped and asks for any later
// change by a request, which reaches the window manager after the window itself. icewm keeps a
// window that arrives always-on-top in its always-on-top layer for good, so a take-out would leave
// it above a modal box; entered by a request, the layer is left on the take-out's request, as under
// every other window manager.
void ShowInBand(HWND window, int showCommand) {
  const bool topMost = IsTopMost(window);
  if (topMost) SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, KeepPlace);
  ShowWindow(window, showCommand);
  if (topMost) SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, KeepPlace);
}

TopMostBand::~TopMostBand() {
  if (floor_) DestroyWindow(floor_);
}

// Wine keeps an owned window above its owner by inserting it right above the owner: with only
// the program's topmost windows above the application window, HWND_NOTOPMOST would leave them
// in the band. A hidden window at the top of the normal band gives them a place below the band.
void TopMostBand::RaiseFloor() {
  if (!floor_) floor_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (!floor_) throw OutOfMemoryError(GetLastError());
  SetWindowPos(floor_, HWND_TOP, 0, 0, 0, 0, KeepPlace);
}

void TopMostBand::TakeOut(HWND applicationWindow, HWND mainWindow, Scope scope) {
  if (level_ > 0) {
    ++level_;
    return;
  }
  std::vector<HWND> windows = TopMostWindows(applicationWindow, mainWindow, scope);
  if (!windows.empty()) RaiseFloor();  // without a floor nothing is taken out
  taken_ = std::move(windows);
  level_ = 1;
  // Bottom first: each lands on top of the normal band, so their order among themselves stays.
  for (auto window = taken_.rbegin(); window != taken_.rend(); ++window) {
    SetWindowPos(*window, HWND_NOTOPMOST, 0, 0, 0, 0, KeepPlace);
  }
}

void TopMostBand::PutBack() {
  if (level_ == 0 || --level_ > 0) return;
  for (auto window = taken_.rbegin(); window != taken_.rend(); ++window) {
    if (IsWindow(*window)) SetWindowPos(*window, HWND_TOPMOST, 0, 0, 0, 0, KeepPlace);
  }
  taken_.clear();
}
