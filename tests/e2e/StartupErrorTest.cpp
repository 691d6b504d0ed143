// A form that cannot be made at start-up: the error box, then exit code 1.
#include <regex>

#include <gtest/gtest.h>

#include "tests/support/Driver.h"

using namespace driver;

TEST(StartupError, BoxNamesClassModuleAddressAndMessageThenExitCodeOne) {
  RunningProgram program(WindowsPath(STARTUP_FAILURE_EXE_LINUX_PATH));
  HWND box = nullptr;
  // The assignment inside the condition keeps the handle of the last poll, which the checks below
  // use.
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(box = FindTopLevelWindow(program.Id(), "#32770", "Anwendungsfehler")); }));
  EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
  const std::string text = Text(GetDlgItem(box, 0xFFFF));
  EXPECT_TRUE(text.starts_with("Exception EResNotFound in Modul ")) << text;
  // regex_match must cover the whole text, so a lower-case address or anything after the last full
  // stop fails here.
  EXPECT_TRUE(std::regex_match(text, std::regex("Exception EResNotFound in Modul StartupFailure\\.exe bei [0-9A-F]+\\.\n"
                                                "Ressource TFailingForm nicht gefunden\\.")))
      << text;
  EXPECT_TRUE(PaintedOnScreen(box, GetSysColor(COLOR_BTNFACE), 0.5, GetSysColor(COLOR_BTNTEXT)));

  // Key presses go to the foreground window: Enter sent earlier could miss the box, and the
  // program would not end.
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; }));
  PressKeys({VK_RETURN});
  EXPECT_EQ(program.WaitForExit(), 1u);
}
