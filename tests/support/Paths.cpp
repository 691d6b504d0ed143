/*
 * Reads each environment variable and passes its path through WindowsPath, so a Linux path and a
 * Windows path both work; an empty variable counts as unset.
 */
#include "tests/support/Paths.h"

#include <cstdlib>

namespace driver {

std::string WindowsPath(const std::string& path) {
  if (path.empty() || path.front() != '/') return path;
  std::string windows = "Z:" + path;
  for (char& c : windows) {
    if (c == '/') c = '\\';
  }
  return windows;
}

std::string ZorvandelExe() {
  const char* exe = std::getenv("ZORVANDEL_EXE");
  return WindowsPath(exe && *exe ? exe : ZORVANDEL_EXE_LINUX_PATH);
}

std::string ScreenshotFolder() {
  const char* folder = std::getenv("ZORVANDEL_SCREENSHOTS");
  if (!folder || !*folder) return "";
  std::string path = WindowsPath(folder);
  // The folder is not empty here, so back() has a character to read.
  if (path.back() != '\\') path += '\\';
  return path;
}

}  // namespace driver
