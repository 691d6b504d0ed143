// What the X server shows: pixels read from its root window, the frame buffer a person sees.
//
// Wine's own view of a window (GetDC, BitBlt, GetPixel) is not proof that the screen shows it,
// and neither is `xwd -root`: Wine gives its X windows a colormap of their own, so xwd composes
// its picture window by window and shows a window that overlaps an earlier one as black. The
// root window's image (XGetImage, which ImageMagick's `import -window root` uses) is the screen.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace driver {

// A rectangle of the screen, pixel by pixel.
class ScreenPixels {
 public:
  ScreenPixels(const RECT& area, std::vector<COLORREF> colours);

  const RECT& Area() const { return area_; }
  // The colour at (x, y) in screen coordinates inside the area.
  COLORREF At(int x, int y) const;
  // The fraction of the area's pixels that have exactly this colour.
  double ShareOf(COLORREF colour) const;

 private:
  RECT area_;
  std::vector<COLORREF> colours_;  // rows from the top
};

// Reads `area` (Windows screen coordinates) from the X server; nothing when it cannot be read.
std::optional<ScreenPixels> ReadXScreen(const RECT& area);
// Writes the whole X screen to `pngPath` (a Windows path); false on failure.
bool SaveXScreen(const std::string& pngPath);

}  // namespace driver
