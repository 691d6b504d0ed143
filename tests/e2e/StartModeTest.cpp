// The start mode that the starting program asks for.
#include <gtest/gtest.h>

#include "tests/fixtures/ZorvandelFixture.h"
#include "tests/support/Driver.h"

using namespace driver;

namespace {
// Hidden windows are passed over, so a process with no visible window gives true as well; the
// caller first waits for the iconic application window.
bool AllVisibleWindowsIconic(DWORD processId) {
  for (HWND window : TopLevelWindows(processId)) {
    if (IsWindowVisible(window) && !IsIconic(window)) return false;
  }
  return true;
}
}  // namespace

TEST(StartMode, MinimisedWithoutActivationShowsNothingUntilRestored) {
  RunningProgram program(ZorvandelExe(), SW_SHOWMINNOACTIVE);
  HWND application = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    // Each poll looks the window up again; the null check keeps IsIconic from a handle that does
    // not exist yet.
    application = ApplicationWindow(program.Id());
    return application && IsIconic(application);
  }));
  EXPECT_TRUE(AllVisibleWindowsIconic(program.Id()));
  EXPECT_FALSE(IsVisible(CoverWindow(program.Id())));

  PostMessageA(application, WM_SYSCOMMAND, SC_RESTORE, 0);
  HWND cover = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(cover = CoverWindow(program.Id())); }));
  EXPECT_FALSE(IsZoomed(cover));
  EXPECT_FALSE(IsIconic(cover));
  // On the 1280x1024 desktop this puts the left edge at (1280 - 734) / 2 = 273 and the top at
  // (1024 - 375) / 2 = 324, rounded down.
  ExpectCentredOnDesktop(cover, 734, 375);
}

TEST(StartMode, MaximisedGivesAMaximisedCoverWindow) {
  RunningProgram program(ZorvandelExe(), SW_SHOWMAXIMIZED);
  HWND cover = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(cover = CoverWindow(program.Id())); }));
  EXPECT_TRUE(IsZoomed(cover));
}
