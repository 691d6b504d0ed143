// The memo's hint.
#include "tests/e2e/ZorvandelFixture.h"

using namespace driver;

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
