#include "vcl/HintController.h"

#include "vcl/Controls.h"

namespace {
constexpr UINT_PTR ShowTimer = 1;
constexpr UINT_PTR HideTimer = 2;
constexpr UINT_PTR ReturnTimer = 3;
constexpr int ReturnPollPeriod = 100;  // ms

// The control under `window` when it has a hint to show.
TWinControl* HintControlOf(HWND window) {
  TWinControl* control = TWinControl::FromHandle(window);
  return control && control->ShowHint && !control->Hint.empty() ? control : nullptr;
}

// Keys pressed or released, every mouse button's press and release, both wheels.
bool IsInput(UINT message) {
  switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP:
    case WM_MOUSEWHEEL: case WM_MOUSEHWHEEL:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN: case WM_XBUTTONUP: case WM_XBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: case WM_NCLBUTTONUP: case WM_NCRBUTTONDOWN: case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN: case WM_NCMBUTTONUP: case WM_NCXBUTTONDOWN: case WM_NCXBUTTONUP:
      return true;
  }
  return false;
}
}  // namespace

THintController::THintController() {
  window_.OnTimer = [this](UINT_PTR id) { OnTimer(id); };
}

void THintController::Observe(const MSG& message) {
  if (message.message == WM_MOUSEMOVE) {
    MouseOver(HintControlOf(message.hwnd));
  } else if (message.message == WM_MOUSELEAVE) {
    if (control_ && message.hwnd == control_->Handle()) Cancel();
    if (HintControlOf(message.hwnd)) WatchForReturn();
  } else if (IsInput(message.message) && control_) {
    Interrupt();
  }
}

void THintController::MouseOver(TWinControl* control) {
  if (control) window_.StopTimer(ReturnTimer);
  if (control != control_) {
    Cancel();
    control_ = control;
    if (!control_) return;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, control_->Handle(), 0};
    TrackMouseEvent(&track);
    StartWait();
  } else if (state_ == State::Waiting || state_ == State::Interrupted) {
    StartWait();  // the pause counts from the last movement
  }
}

void THintController::Interrupt() {
  HideHint();
  state_ = State::Interrupted;
}

void THintController::Cancel() {
  HideHint();
  control_ = nullptr;
  state_ = State::Idle;
}

// The system reports a pointer that comes back onto a window only as a move, and a pointer that
// left for another program's window and returns to the very pixel where it left has not moved
// as far as the system knows: no move arrives. So once it has left a control with a hint, the
// pointer's place is looked at until it is on such a control again, which counts as its arrival;
// also while the program is inactive, when the pointer is most likely on another program.
void THintController::WatchForReturn() { window_.StartTimer(ReturnTimer, ReturnPollPeriod); }

void THintController::CheckReturn() {
  POINT pointer;
  if (!GetCursorPos(&pointer)) return;
  if (TWinControl* control = HintControlOf(WindowFromPoint(pointer))) MouseOver(control);
}

void THintController::StartWait() {
  state_ = State::Waiting;
  window_.StartTimer(ShowTimer, Pause);
}

void THintController::ShowHint() {
  window_.ShowText(control_->Hint.substr(0, control_->Hint.find('|')), DpiOf(control_->Handle()));
  state_ = State::Shown;
  window_.StartTimer(HideTimer, HidePause);
}

void THintController::HideHint() {
  window_.StopTimer(ShowTimer);
  window_.StopTimer(HideTimer);
  window_.Hide();
}

void THintController::OnTimer(UINT_PTR id) {
  if (id == ReturnTimer) return CheckReturn();
  window_.StopTimer(id);
  if (id == ShowTimer && state_ == State::Waiting && control_) {
    ShowHint();
  } else if (id == HideTimer && state_ == State::Shown) {
    HideHint();
    state_ = State::Expired;  // back only after the pointer has left and come again
  }
}
