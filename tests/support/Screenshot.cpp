/*
 * Composes the desktop in a memory bitmap and writes that as a BMP file. SaveScreenshot blackens
 * the canvas, copies the windows from the bottom up so that higher ones cover lower ones, and
 * hands the bitmap to WriteBmp.
 */
#include "tests/support/Screenshot.h"

#include <windows.h>

#include <fstream>
#include <vector>

namespace driver {

namespace {
std::vector<HWND> VisibleWindowsBottomFirst() {
  std::vector<HWND> windows;
  // GW_HWNDLAST jumps from the top window to the lowest one, and GW_HWNDPREV then climbs.
  for (HWND window = GetWindow(GetTopWindow(nullptr), GW_HWNDLAST); window; window = GetWindow(window, GW_HWNDPREV)) {
    RECT rect;
    if (IsWindowVisible(window) && !IsIconic(window) && GetWindowRect(window, &rect) && !IsRectEmpty(&rect)) {
      windows.push_back(window);
    }
  }
  return windows;
}

void CopyWindow(HWND window, HDC target) {
  RECT rect;
  GetWindowRect(window, &rect);
  HDC source = GetWindowDC(window);
  // A window DC has its origin at the corner of the window's frame, so the source starts at 0, 0
  // while the target takes screen coordinates.
  BitBlt(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source, 0, 0, SRCCOPY);
  ReleaseDC(window, source);
}

bool WriteBmp(const std::string& path, HDC dc, HBITMAP bitmap, int width, int height) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;  // bottom-up rows, as BMP files store them
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  std::vector<char> pixels(rowBytes * height);
  // A 24-bit BI_RGB image has no colour table, so the header alone can stand in for a BITMAPINFO.
  if (!GetDIBits(dc, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS)) {
    return false;
  }
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}
}  // namespace

bool SaveScreenshot(const std::string& path) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  HDC screen = GetDC(nullptr);
  HDC canvas = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(canvas, bitmap);
  PatBlt(canvas, 0, 0, width, height, BLACKNESS);
  for (HWND window : VisibleWindowsBottomFirst()) CopyWindow(window, canvas);
  // GetDIBits requires that the bitmap is not selected into a device context.
  SelectObject(canvas, previous);
  const bool written = WriteBmp(path, canvas, bitmap, width, height);
  DeleteObject(bitmap);
  DeleteDC(canvas);
  ReleaseDC(nullptr, screen);
  return written;
}

}  // namespace driver
