/*
 * Lets ImageMagick's import save the root window to a file. ReadXScreen asks for a cropped BMP,
 * decodes it into colours with the top row first and deletes it; SaveXScreen keeps a PNG of the
 * whole screen. Both go through ImportRootWindow, which writes under a temporary name and moves
 * the file when it is finished, because the shell gives no other sign of completion.
 */
#include "tests/support/XScreen.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/support/LinuxCommand.h"
#include "tests/support/Paths.h"
#include "tests/support/Wait.h"

namespace driver {

namespace {
// Saves the root window's image, or the part `crop` ("WxH+X+Y") of it, in the format of
// `linuxPath`'s prefix ("bmp3:", "png:"), and waits until the whole file is there.
bool ImportRootWindow(const std::string& crop, const std::string& format, const std::string& linuxPath) {
  const std::string partial = LinuxTempName("screen");
  // A file left under this name would end the wait below at once, with an old picture.
  DeleteFileA(WindowsPath(linuxPath).c_str());
  const std::string cropOption = crop.empty() ? "" : " -crop " + crop;
  // When import fails, && skips the mv, the file never appears and the wait runs out after 20
  // seconds.
  if (!StartShellCommand("import -silent -window root" + cropOption + " " + format + ":" + partial + " && mv " +
                         partial + " '" + linuxPath + "'")) {
    return false;
  }
  return WaitUntil([&] { return GetFileAttributesA(WindowsPath(linuxPath).c_str()) != INVALID_FILE_ATTRIBUTES; },
                   20s);
}

// The pixels of a 24-bit bottom-up BMP file, top row first.
std::optional<std::vector<COLORREF>> ReadBmp(const std::string& path, int width, int height) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  // The file header takes 14 bytes and the info header 40, so the fields read below all lie within
  // the first 54.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  // BMP numbers are little-endian: the bytes 80 07 00 00 (hex) give 0x780, or 1920.
  auto number = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24; };
  const int fileWidth = number(18), fileHeight = number(22), bits = bytes[28] | bytes[29] << 8;
  const size_t offset = number(10);
  const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  // Rejects an image of another size, and a top-down one, whose height is negative. The size check
  // keeps the row pointers below inside `bytes`.
  if (fileWidth != width || fileHeight != height || bits != 24 || bytes.size() < offset + rowBytes * height) {
    return std::nullopt;
  }
  std::vector<COLORREF> colours;
  colours.reserve(static_cast<size_t>(width) * height);
  // The file's last row is the top of the picture.
  for (int row = height - 1; row >= 0; --row) {
    const unsigned char* pixel = &bytes[offset + rowBytes * row];
    // BMP stores each pixel as blue, green, red.
    for (int x = 0; x < width; ++x, pixel += 3) colours.push_back(RGB(pixel[2], pixel[1], pixel[0]));
  }
  return colours;
}
}  // namespace

ScreenPixels::ScreenPixels(const RECT& area, std::vector<COLORREF> colours) : area_(area), colours_(std::move(colours)) {}

COLORREF ScreenPixels::At(int x, int y) const {
  // The point must lie inside the area, as nothing checks it. With left 100, top 50 and right 300,
  // the point (103, 52) has index 2 * 200 + 3 = 403.
  return colours_[static_cast<size_t>(y - area_.top) * (area_.right - area_.left) + (x - area_.left)];
}

double ScreenPixels::ShareOf(COLORREF colour) const {
  if (colours_.empty()) return 0;
  return static_cast<double>(std::ranges::count(colours_, colour)) / static_cast<double>(colours_.size());
}

std::optional<ScreenPixels> ReadXScreen(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return std::nullopt;
  // The root window's origin is the top left corner of Wine's virtual screen.
  const int x = area.left - GetSystemMetrics(SM_XVIRTUALSCREEN), y = area.top - GetSystemMetrics(SM_YVIRTUALSCREEN);
  const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) + "+" +
                           std::to_string(y);
  const std::string file = LinuxTempName("screen") + ".bmp";
  if (!ImportRootWindow(crop, "bmp3", file)) return std::nullopt;
  auto colours = ReadBmp(WindowsPath(file), width, height);
  DeleteFileA(WindowsPath(file).c_str());
  if (!colours) return std::nullopt;
  return ScreenPixels(area, std::move(*colours));
}

bool SaveXScreen(const std::string& pngPath) {
  std::string linuxPath = pngPath;
  // Dropping the drive and turning the slashes makes "Z:\x\a.png" into "/x/a.png", which the shell
  // can use.
  if (linuxPath.starts_with("Z:\\") || linuxPath.starts_with("z:\\")) linuxPath.erase(0, 2);
  std::ranges::replace(linuxPath, '\\', '/');
  return ImportRootWindow("", "png", linuxPath);
}

}  // namespace driver
