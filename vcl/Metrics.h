// Every size in a form description is in pixels of a 96-dpi screen; this is the one place where
// the library turns them into pixels of the screen a window is on.
#pragma once
#include <windows.h>

struct TBounds {
  int Left, Top, Width, Height;  // design pixels
};

constexpr UINT DesignDpi = 96;

// Design pixels at `dpi` pixels per inch, rounded toward zero (a negative font height too).
constexpr int Scaled(int designPixels, UINT dpi) {
  return designPixels * static_cast<int>(dpi) / static_cast<int>(DesignDpi);
}

inline RECT ScaledRect(const TBounds& b, UINT dpi) {
  const int left = Scaled(b.Left, dpi);
  const int top = Scaled(b.Top, dpi);
  return {left, top, left + Scaled(b.Width, dpi), top + Scaled(b.Height, dpi)};
}

// The density of the screen that new windows start on.
UINT ScreenDpi();
// The density of the monitor that the window is on (per monitor from Windows 10 version 1607 on;
// before that, the screen's).
UINT DpiOf(HWND window);
// The system's fonts and sizes of window parts at a density (wide: the per-density query has no
// ANSI form).
NONCLIENTMETRICSW NonClientMetricsAt(UINT dpi);
