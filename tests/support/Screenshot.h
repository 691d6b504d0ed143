// A picture of the desktop as the user sees it, composed from the visible top-level windows.
#pragma once
#include <string>

namespace driver {

// Copies every visible top-level window, bottom of the z-order first, onto a black bitmap of the
// screen's size and writes it as a 24-bit BMP to `path` (a Windows path). False on failure.
bool SaveScreenshot(const std::string& path);

}  // namespace driver
