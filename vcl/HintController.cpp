#include "vcl/HintController.h"

#include "vcl/Controls.h"

namespace {
constexpr UINT_PTR ShowTimer = 1;
constexpr UINT_PTR HideTimer = 2;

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
    TWinControl* control = TWinControl::FromHandle(message.hwnd);
    MouseOver(control && control->ShowHint && !control->Hint.empty() ? control : nullptr);
  } else if (message.message == WM_MOUSELEAVE) {
    if (control_ && message.hwnd == control_->Handle()) Cancel();
  } else if (IsInput(message.message) && control_) {
    Interrupt();
  }
}

void THintController::MouseOver(TWinControl* control) {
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
  window_.StopTimer(id);
  if (id == ShowTimer && state_ == State::Waiting && control_) {
    ShowHint();
  } else if (id == HideTimer && state_ == State::Shown) {
    HideHint();
    state_ = State::Expired;  // back only after the pointer has left and come again
  }
}
