// The memo's hint, and pictures of the program as the user sees it.
#include "tests/e2e/ZorvandelFixture.h"

using namespace driver;

namespace {
// Writes a screenshot into the screenshot folder, when one is set.
void SaveScreenshotAs(const std::string& name) {
  const std::string folder = ScreenshotFolder();
  if (folder.empty()) return;
  CreateDirectoryA(folder.c_str(), nullptr);
  EXPECT_TRUE(SaveScreenshot(folder + name)) << folder + name;
}
}  // namespace

TEST_F(ZorvandelTest, HintAppearsAfterRestAndAKeyHidesIt) {
  MoveMouseGradually(OnMemo(-150, -60));
  HWND hint = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    const auto windows = TopLevelWindows(program->Id(), "THintWindow");
    return !windows.empty() && IsVisible(hint = windows.front());
  })) << "no hint after the pointer rested on the memo";
  PressKeys({VK_SHIFT});
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(hint); }));
}

TEST_F(ZorvandelTest, Screenshots) {
  Type("Gr\xF6\xDF" "e ver\xE4ndern, Notizen \xF6" "ffnen und sp\xE4ter speichern.");
  MoveMouseGradually(OnMemo(-200, 20));
  ASSERT_TRUE(WaitUntil([&] {
    const auto windows = TopLevelWindows(program->Id(), "THintWindow");
    return !windows.empty() && IsVisible(windows.front());
  }));
  SaveScreenshotAs("cover-window.bmp");

  Click(OnMemo(-200, 20), Button::Right);
  HWND notes = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(notes = NotesWindow(program->Id())) && GetForegroundWindow() == notes; }));
  MoveMouse({0, 0});
  SaveScreenshotAs("notes-dialog.bmp");
}
