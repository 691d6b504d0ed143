// Pictures of the X screen for the README, taken while the tests run.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Paths.h"
#include "tests/support/XScreen.h"

namespace driver {

// Writes a picture of the screen into the screenshot folder, when one is set.
inline void SaveScreenshotAs(const std::string& name) {
  const std::string folder = ScreenshotFolder();
  if (folder.empty()) return;
  CreateDirectoryA(folder.c_str(), nullptr);
  EXPECT_TRUE(SaveXScreen(folder + name)) << folder + name;
}

}  // namespace driver
