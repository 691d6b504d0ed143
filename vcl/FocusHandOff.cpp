#include "vcl/FocusHandOff.h"

#include <utility>

#include "rtl/SysUtils.h"
#include "vcl/TopMostBand.h"
#include "vcl/Window.h"

namespace {
// The program has one application window and so one hand-off.
TFocusHandOff* current = nullptr;

// True when a visible always-on-top window holds the point.
bool UnderTopMostWindow(POINT point) {
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (!IsTopMost(window)) break;  // the band lies on top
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

HWND NextVisibleWindow(HWND window) {
  do {
    window = GetWindow(window, GW_HWNDNEXT);
  } while (window && !IsWindowVisible(window));
  return window;
}

// Raises `window`, shown at the top of the always-on-top band, to the top once more, so that Wine
// asks the window manager to raise it: Wine does so only for a change of place, so a window that
// is still first among Windows' windows goes below the band's next visible window before.
void RaiseAgain(HWND window) {
  if (!IsWindowVisible(window) || !IsTopMost(window)) return;
  constexpr UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  if (!GetWindow(window, GW_HWNDPREV)) {
    const HWND next = NextVisibleWindow(window);
    if (!next || !IsTopMost(next)) return;  // no window of the band that could lie above it
    SetWindowPos(window, next, 0, 0, 0, 0, keep);
  }
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, keep);
}
}  // namespace

// One hand-off window: a popup owned by the application window (by another window of the program
// only while it is shown), one pixel with an empty region.
class TFocusHandOff::HandOffWindow : public TWindow {
 public:
  HandOffWindow(TFocusHandOff& handOff, HWND applicationWindow)
      : handOff_(handOff), applicationWindow_(applicationWindow) {
    CreateOwnWindow({"TFocusHandOff"},
                    {.Style = WS_POPUP | WS_SYSMENU, .Bounds = {0, 0, 1, 1}, .Parent = applicationWindow});
    const HRGN nothing = CreateRectRgn(0, 0, 0, 0);
    if (!nothing) throw OutOfMemoryError(GetLastError());
    SetWindowRgn(Window(), nothing, FALSE);  // the window owns the region from here on
  }

  // Hidden first, so that the window manager takes it as newly shown, owned by `owner`: Wine tells
  // the window manager the owner that a window has as it is shown. It is owned by the application
  // window again right after: Wine puts a window that is put into the always-on-top band below the
  // windows that it owns, and leaves it outside the band when that is the band's bottom.
  void ShowAfresh(HWND owner) {
    ShowWindow(Window(), SW_HIDE);
    if (owner) SetOwner(owner);
    const POINT place = FreeCorner();
    SetWindowPos(Window(), nullptr, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_SHOWWINDOW);
    SetOwner(applicationWindow_);
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Under Wine: the window manager's take-focus request, sent once it has taken in the windows
    // shown before.
    if (message == WM_MOUSEACTIVATE) {
      handOff_.TakeFocusRequested();
      return MA_NOACTIVATE;
    }
    return TWindow::HandleMessage(message, wParam, lParam);
  }

 private:
  void SetOwner(HWND owner) { SetWindowLongPtrA(Window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner)); }

  TFocusHandOff& handOff_;
  HWND applicationWindow_;
};

TFocusHandOff::TFocusHandOff(HWND applicationWindow) {
  for (auto& window : windows_) window = std::make_unique<HandOffWindow>(*this, applicationWindow);
  current = this;
}

TFocusHandOff::~TFocusHandOff() {
  if (current == this) current = nullptr;
}

void TFocusHandOff::Follow(HWND shownOnTop, HWND activeBefore) {
  raiseAgain_ = shownOnTop;
  shownLast_ = 1 - shownLast_;
  windows_[shownLast_]->ShowAfresh(activeBefore);
}

void TFocusHandOff::ExpectModalBox(HWND activeBefore) {
  activeBeforeBox_ = activeBefore;
  boxFollowed_ = false;
}

void TFocusHandOff::FollowModalBox() {
  if (std::exchange(boxFollowed_, true)) return;
  Follow(nullptr, activeBeforeBox_);
}

void TFocusHandOff::TakeFocusRequested() {
  if (const HWND window = std::exchange(raiseAgain_, nullptr)) RaiseAgain(window);
}

void FollowActivation(HWND shownOnTop, HWND activeBefore) {
  if (current) current->Follow(shownOnTop, activeBefore);
}

void ExpectModalBox(HWND activeBefore) {
  if (current) current->ExpectModalBox(activeBefore);
}
