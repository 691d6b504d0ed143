/*
 * Measures, places and paints a small text popup whose window also carries the timers. The window
 * is made by the first ShowText or StartTimer; until then Hide and StopTimer do nothing. ShowText
 * stores the text, font and density, sizes the window from them and shows it, and Paint later
 * draws from the same stored values. Measuring and painting therefore have to agree on text format
 * and margin, or lines would wrap differently from the size computed for them.
 */
#include "vcl/HintWindow.h"

#include <algorithm>

#include "vcl/Metrics.h"
#include "vcl/Monitors.h"

namespace {
constexpr UINT TextFormat = DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS;
constexpr int Margin = 2;  // design pixels

HFONT CreateStatusFont(UINT dpi) {
  const NONCLIENTMETRICSW metrics = NonClientMetricsAt(dpi);
  const HFONT font = CreateFontIndirectW(&metrics.lfStatusFont);
  if (!font) throw OutOfMemoryError(GetLastError());
  return font;
}

// Distance from the pointer's hot spot to the bottom of the pointer's picture.
int PointerDepth() {
  ICONINFO info{};
  int depth = GetSystemMetrics(SM_CYCURSOR);
  // GetIconInfo hands over copies of the cursor's bitmaps, which the caller must delete or they
  // leak on each hint. With a cursor height of 32 and a hot spot at y 10 the result is 22.
  if (GetIconInfo(GetCursor(), &info)) {
    depth -= static_cast<int>(info.yHotspot);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
  }
  return depth;
}
}  // namespace

void THintWindow::EnsureWindow() {
  if (Window()) return;
  CreateOwnWindow({"THintWindow", 0, GetSysColorBrush(COLOR_INFOBK)},
                  {.Style = WS_POPUP | WS_BORDER, .ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE});
}

void THintWindow::ShowText(const AnsiString& text, UINT dpi) {
  EnsureWindow();
  text_ = text;
  // fontDpi_ starts at 0, so the first text makes the font; later ones remake it only when the
  // density changes. The new font is created before Reset deletes the old one, so a throw leaves
  // the old font in place.
  if (dpi != fontDpi_) {
    font_.Reset(CreateStatusFont(dpi));
    fontDpi_ = dpi;
  }
  const int margin = Scaled(Margin, dpi);
  HDC dc = GetDC(Window());
  const HGDIOBJ oldFont = SelectObject(dc, font_);
  POINT pointer;
  GetCursorPos(&pointer);
  const RECT work = WorkAreaAt(pointer);
  // The extra 2 is the one-pixel border on both sides. At 144 dpi the margin is 3, so a work area
  // 1920 wide leaves 1912 for text.
  RECT area{0, 0, work.right - work.left - 2 * margin - 2, 0};
  DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &area, TextFormat | DT_CALCRECT | DT_WORDBREAK);
  SelectObject(dc, oldFont);
  ReleaseDC(Window(), dc);

  const int width = area.right + 2 * margin + 2;
  const int height = area.bottom + 2 * margin + 2;
  // std::clamp needs its low bound not above its high one; std::max ensures that for a hint larger
  // than the work area, which then starts at the left or top edge.
  const int left = std::clamp<int>(pointer.x, work.left, std::max<int>(work.left, work.right - width));
  const int top = std::clamp<int>(pointer.y + PointerDepth(), work.top, std::max<int>(work.top, work.bottom - height));
  SetWindowPos(Window(), HWND_TOPMOST, left, top, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // A new text of the same size in the same place would not cause a repaint by itself.
  InvalidateRect(Window(), nullptr, TRUE);
}

void THintWindow::Hide() {
  if (Window()) ShowWindow(Window(), SW_HIDE);
}

void THintWindow::StartTimer(UINT_PTR id, int milliseconds) {
  EnsureWindow();
  SetTimer(Window(), id, static_cast<UINT>(milliseconds), nullptr);
}

void THintWindow::StopTimer(UINT_PTR id) {
  if (Window()) KillTimer(Window(), id);
}

void THintWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Window(), &paint);
  RECT area;
  GetClientRect(Window(), &area);
  const int margin = Scaled(Margin, fontDpi_);
  InflateRect(&area, -margin, -margin);
  const HGDIOBJ oldFont = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &area, TextFormat | DT_WORDBREAK);
  SelectObject(dc, oldFont);
  EndPaint(Window(), &paint);
}

LRESULT THintWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (OnTimer) OnTimer(wParam);
      return 0;
    case WM_NCHITTEST:
      // Mouse messages go on to the window of the same thread underneath, so the hint does not
      // take the pointer from the control it covers.
      return HTTRANSPARENT;
    case WM_PAINT:
      Paint();
      return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}
