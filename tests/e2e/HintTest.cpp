// The memo's hint.
#include "tests/fixtures/ZorvandelFixture.h"

using namespace driver;

using MemoHint = ZorvandelTest;

// The press alone hides it, long before the hide pause of 7 s would.
TEST_F(MemoHint, HintAppearsAfterRestAndAKeyPressHidesIt) {
  MoveMouseGradually(OnMemo(-150, -60));
  const HWND hint = HintWhenShown();
  ASSERT_NE(hint, nullptr) << "no hint after the pointer rested on the memo";
  HoldKey(VK_SHIFT);
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(hint); }, 3s)) << "the hint waits for its hide pause";
  ReleaseKey(VK_SHIFT);
}

TEST_F(MemoHint, EveryInputHidesTheHintAtOnce) {
  const struct {
    const char* label;
    void (*send)();
  } inputs[] = {
      {"X button press", [] { SendMouseEvent(MOUSEEVENTF_XDOWN, XBUTTON1); }},
      {"X button release", [] { SendMouseEvent(MOUSEEVENTF_XUP, XBUTTON1); }},
      {"horizontal wheel", [] { SendMouseEvent(MOUSEEVENTF_HWHEEL, WHEEL_DELTA); }},
      {"wheel", [] { SendMouseEvent(MOUSEEVENTF_WHEEL, WHEEL_DELTA); }},
      {"key release", [] { ReleaseKey(VK_SHIFT); }},
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.label);
    MoveMouseGradually({5, 5});  // off the window: the next rest on the memo shows the hint again
    MoveMouseGradually(OnMemo(-150, -60));
    const HWND hint = HintWhenShown();
    ASSERT_NE(hint, nullptr) << "no hint after the pointer rested on the memo";
    input.send();
    EXPECT_TRUE(WaitUntil([&] { return !IsVisible(hint); }, 3s)) << "the hint waits for its hide pause";
  }
}
