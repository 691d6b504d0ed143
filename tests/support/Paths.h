// Windows paths of the things a test starts and writes.
#pragma once
#include <string>

namespace driver {

// A Linux path ("/x/y") as Wine's Windows path ("Z:\x\y"); a Windows path is returned unchanged.
std::string WindowsPath(const std::string& path);
// The Zorvandel.exe named by ZORVANDEL_EXE (Linux or Windows path), else the one this build made.
std::string ZorvandelExe();
// The folder named by ZORVANDEL_SCREENSHOTS (Linux or Windows path), ending in a backslash;
// empty when the variable is not set.
std::string ScreenshotFolder();

}  // namespace driver
