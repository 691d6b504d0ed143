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
// Both raise EOutOfMemory with the system's code when the object cannot be made.
HBRUSH CreateColorBrush(TColor color);
// The font at `dpi` pixels per inch, DEFAULT_CHARSET, no style: in the named face where the system
// has it at that size, else in the system's scalable sans serif.
HFONT CreateFontFor(const TFontSettings& font, UINT dpi);

// Owns one GDI object (a brush, a font) and deletes it when it goes.
template <class Handle>
class TGdiObject {
 public:
  explicit TGdiObject(Handle handle = nullptr) : handle_(handle) {}
  ~TGdiObject() { Reset(nullptr); }
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;

  operator Handle() const { return handle_; }
  // Deletes the object owned so far and owns `handle` instead.
  void Reset(Handle handle) {
    if (handle_) DeleteObject(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_;
};
