#include "vcl/Graphics.h"

#include "vcl/Metrics.h"

namespace {
bool IsSystemColor(TColor color) { return (static_cast<unsigned>(color) & 0x80000000u) != 0; }
int SystemColorIndex(TColor color) { return static_cast<int>(static_cast<unsigned>(color) & 0xFFu); }
}  // namespace

COLORREF ColorToRGB(TColor color) {
  return IsSystemColor(color) ? GetSysColor(SystemColorIndex(color)) : static_cast<COLORREF>(color);
}

HBRUSH CreateColorBrush(TColor color) { return CreateSolidBrush(ColorToRGB(color)); }

HFONT CreateFontFor(const TFontSettings& font, UINT dpi) {
  return CreateFontA(Scaled(font.Height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     font.Name);
}
