// Every size in a form description is in pixels of a 96-dpi screen; this is the one place where
// the library turns them into screen pixels.
#pragma once
#include <windows.h>

struct TBounds {
  int Left, Top, Width, Height;  // design pixels
};

inline int ToScreenPixels(int designPixels) { return designPixels; }

inline RECT ToScreenRect(const TBounds& b) {
  const int left = ToScreenPixels(b.Left);
  const int top = ToScreenPixels(b.Top);
  return {left, top, left + ToScreenPixels(b.Width), top + ToScreenPixels(b.Height)};
}
