#include "vcl/Graphics.h"

#include "rtl/SysUtils.h"
#include "vcl/Metrics.h"

namespace {
bool IsSystemColor(TColor color) { return (static_cast<unsigned>(color) & 0x80000000u) != 0; }
int SystemColorIndex(TColor color) { return static_cast<int>(static_cast<unsigned>(color) & 0xFFu); }

HFONT CreateFontAt(const char* name, int height, BYTE precision, BYTE pitchAndFamily) {
  const HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, precision,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitchAndFamily, name);
  if (!font) throw OutOfMemoryError(GetLastError());
  return font;
}

// Whether the face the system chose for `font` has the height asked for: a negative height is
// that of the characters, a positive one that of the cell. A font that cannot be measured counts
// as having it: it stays as chosen.
bool HasHeight(HFONT font, int height) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  const bool measured = GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const int realised = height < 0 ? metrics.tmInternalLeading - metrics.tmHeight : metrics.tmHeight;
  return !measured || realised == height;
}
}  // namespace

COLORREF ColorToRGB(TColor color) {
  return IsSystemColor(color) ? GetSysColor(SystemColorIndex(color)) : static_cast<COLORREF>(color);
}

HBRUSH CreateColorBrush(TColor color) {
  const HBRUSH brush = CreateSolidBrush(ColorToRGB(color));
  if (!brush) throw OutOfMemoryError(GetLastError());
  return brush;
}

// A face may exist in fixed sizes only: Wine's bitmap "MS Sans Serif", which Wine 10 finds by
// itself, ends at 16-pixel characters where the memo asks for 24. Only then is the font asked for
// again, as the system's scalable sans serif, which has every size; the face's name is left out
// because Wine 8 keeps a bitmap face that is asked for by name even among TrueType faces only.
// Where the face has the size (Windows' own "MS Sans Serif" has 24), it stays as the system chose.
HFONT CreateFontFor(const TFontSettings& font, UINT dpi) {
  const int height = Scaled(font.Height, dpi);
  const HFONT chosen = CreateFontAt(font.Name, height, OUT_DEFAULT_PRECIS, DEFAULT_PITCH | FF_DONTCARE);
  if (HasHeight(chosen, height)) return chosen;
  DeleteObject(chosen);
  return CreateFontAt("", height, OUT_TT_ONLY_PRECIS, VARIABLE_PITCH | FF_SWISS);
}
