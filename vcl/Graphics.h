// Colours and fonts as form descriptions store them, and the owner of the GDI objects made of them.
#pragma once
#include <windows.h>

// A colour value whose low byte is red (as COLORREF), or a system colour.
using TColor = int;
constexpr TColor clBtnFace = static_cast<TColor>(0x80000000 | COLOR_BTNFACE);

struct TFontSettings {
  const char* Name;
  int Height;  // negative: character height in design pixels
};

COLORREF ColorToRGB(TColor color);
HBRUSH CreateColorBrush(TColor color);
HFONT CreateFontFor(const TFontSettings& font);  // DEFAULT_CHARSET, no style

// Owns one GDI object (a brush, a font) and deletes it when it goes.
template <class Handle>
class TGdiObject {
 public:
  explicit TGdiObject(Handle handle) : handle_(handle) {}
  ~TGdiObject() {
    if (handle_) DeleteObject(handle_);
  }
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;

  operator Handle() const { return handle_; }

 private:
  Handle handle_;
};
