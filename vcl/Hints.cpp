/*
 * Drives a hint from the message stream: Observe finds the control under the pointer, a timer
 * waits for the pointer to rest, and a second timer limits how long the hint stays. control_ and
 * state_ carry the progress between messages: Waiting leads to Shown and then Expired, input leads
 * to Interrupted, and leaving the control returns to Idle. StartWait creates the window on first
 * use, so it has to come before ShowHint, which draws on that window with its font. WindowProc
 * brings timer and paint messages back to the controller.
 */
#include "vcl/Hints.h"

#include <algorithm>

#include "vcl/Barrier.h"
#include "vcl/Controls.h"
#include "vcl/Monitors.h"
#include "vcl/WindowClass.h"

namespace {
constexpr char WindowClass[] = "THintWindow";
constexpr UINT_PTR ShowTimer = 1;
constexpr UINT_PTR HideTimer = 2;
constexpr UINT TextFormat = DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS;
constexpr int Margin = 2;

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

// Distance from the pointer's hot spot to the bottom of the pointer's picture.
int PointerDepth() {
  ICONINFO info{};
  int depth = GetSystemMetrics(SM_CYCURSOR);
  if (GetIconInfo(GetCursor(), &info)) {
    // GetSystemMetrics gives the full cursor height, so the part above the hot spot is taken off:
    // 32 with a hot spot at y 10 gives 22.
    depth -= static_cast<int>(info.yHotspot);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
  }
  return depth;
}
}  // namespace

THintController::~THintController() {
  // The window goes first because its painting uses the font.
  if (window_) DestroyWindow(window_);
  if (font_) DeleteObject(font_);
}

void THintController::Observe(const MSG& message) {
  if (message.message == WM_MOUSEMOVE) {
    TWinControl* control = TWinControl::FromHandle(message.hwnd);
    MouseOver(control && control->ShowHint && !control->Hint.empty() ? control : nullptr);
  } else if (message.message == WM_MOUSELEAVE) {
    // The handle is compared because the pointer may already be on another control when the old
    // one's leave message arrives; that must not cancel the new wait.
    if (control_ && message.hwnd == control_->Handle()) Cancel();
  } else if (IsInput(message.message) && control_) {
    Interrupt();
  }
}

void THintController::MouseOver(TWinControl* control) {
  // On an unchanged control, movement matters only in Waiting and Interrupted. In Shown the hint
  // stays where it is, and in Expired it stays away.
  if (control != control_) {
    // Cancel clears control_, so it has to run before the new control is stored.
    Cancel();
    control_ = control;
    if (!control_) return;
    // A leave request is used up by the one WM_MOUSELEAVE it produces, so it is made again on each
    // entry to a control.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, control_->Handle(), 0};
    TrackMouseEvent(&track);
    StartWait();
  } else if (state_ == State::Waiting || state_ == State::Interrupted) {
    StartWait();  // the pause counts from the last movement
  }
}

void THintController::Interrupt() {
  HideHint();
  // control_ is kept, so the next movement over the same control starts a new wait.
  state_ = State::Interrupted;
}

void THintController::Cancel() {
  HideHint();
  control_ = nullptr;
  state_ = State::Idle;
}

void THintController::StartWait() {
  EnsureWindow();
  state_ = State::Waiting;
  // Setting a timer with an id already in use replaces it, which restarts the full pause.
  SetTimer(window_, ShowTimer, static_cast<UINT>(Pause), nullptr);
}

void THintController::ShowHint() {
  // Only the part before the first '|' is shown: "Save|Saves the file" gives "Save". Without a
  // '|', find returns npos and substr takes the whole text.
  text_ = control_->Hint.substr(0, control_->Hint.find('|'));
  HDC dc = GetDC(window_);
  const HGDIOBJ oldFont = SelectObject(dc, font_);
  POINT pointer;
  GetCursorPos(&pointer);
  const RECT work = MonitorInfoOf(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST)).rcWork;
  // Room for text is the work area less both margins and the one-pixel borders: 1280 wide gives
  // 1280 - 4 - 2 = 1274. DT_CALCRECT then replaces the rectangle with the size the text needs.
  RECT text{0, 0, work.right - work.left - 2 * Margin - 2, 0};
  DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &text, TextFormat | DT_CALCRECT | DT_WORDBREAK);
  SelectObject(dc, oldFont);
  ReleaseDC(window_, dc);

  const int width = text.right + 2 * Margin + 2;
  const int height = text.bottom + 2 * Margin + 2;
  const int left = std::clamp<int>(pointer.x, work.left, std::max<int>(work.left, work.right - width));
  // With a work area from 0 to 1040, a hint 20 high and the pointer at 1030 with depth 22, the
  // wanted top 1052 becomes 1020. std::max keeps the bounds in order for a hint higher than the
  // work area.
  const int top = std::clamp<int>(pointer.y + PointerDepth(), work.top, std::max<int>(work.top, work.bottom - height));
  SetWindowPos(window_, HWND_TOPMOST, left, top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(window_, nullptr, TRUE);
  state_ = State::Shown;
  SetTimer(window_, HideTimer, static_cast<UINT>(HidePause), nullptr);
}

void THintController::HideHint() {
  if (!window_) return;
  KillTimer(window_, ShowTimer);
  KillTimer(window_, HideTimer);
  ShowWindow(window_, SW_HIDE);
}

void THintController::OnTimer(UINT_PTR id) {
  // Windows timers repeat until killed, so this makes each one fire once. The state is still
  // tested below because KillTimer does not remove a WM_TIMER already in the queue.
  KillTimer(window_, id);
  if (id == ShowTimer && state_ == State::Waiting && control_) {
    ShowHint();
  } else if (id == HideTimer && state_ == State::Shown) {
    HideHint();
    state_ = State::Expired;  // back only after the pointer has left and come again
  }
}

void THintController::EnsureWindow() {
  if (window_) return;
  RegisterWindowClass(WindowClass, &WindowProc, 0, GetSysColorBrush(COLOR_INFOBK));
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  font_ = CreateFontIndirectA(&metrics.lfStatusFont);
  window_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WindowClass, "", WS_POPUP | WS_BORDER,
                            0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // Messages sent during CreateWindowExA arrive before this pointer is set; WindowProc gives those
  // to the default handler.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK THintController::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* hints = reinterpret_cast<THintController*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!hints) return DefWindowProcA(window, message, wParam, lParam);
  return Guarded([&]() -> LRESULT {
    switch (message) {
      case WM_TIMER:
        hints->OnTimer(wParam);
        return 0;
      case WM_NCHITTEST:
        return HTTRANSPARENT;
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        InflateRect(&area, -Margin, -Margin);
        SelectObject(dc, hints->font_);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        DrawTextA(dc, hints->text_.c_str(), static_cast<int>(hints->text_.size()), &area, TextFormat | DT_WORDBREAK);
        EndPaint(window, &paint);
        return 0;
      }
    }
    return DefWindowProcA(window, message, wParam, lParam);
  });
}
