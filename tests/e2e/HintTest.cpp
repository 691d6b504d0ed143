// The memo's hint.
#include <optional>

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

// Each release is that of the press in the line above it: X passes on no release without its press.
TEST_F(MemoHint, EveryInputHidesTheHintAtOnce) {
  const struct {
    const char* label;
    void (*send)();
  } inputs[] = {
      {"X button press", [] { Press(Button::Back); }},
      {"X button release", [] { Release(Button::Back); }},
      {"key press", [] { HoldKey(VK_SHIFT); }},
      {"key release", [] { ReleaseKey(VK_SHIFT); }},
      {"horizontal wheel", [] { Scroll(Wheel::Right); }},
      {"wheel", [] { Scroll(Wheel::Up); }},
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

// Out onto the desktop in one jump and back. Returning to the very pixel it left, the pointer
// brings no move with it: the system's last place for it is that pixel. Another program made
// active meanwhile takes the activation from Zorvandel, which forgets the hint's control then.
TEST_F(MemoHint, ComesBackWhereverThePointerReturnsAfterLeaving) {
  const POINT left = OnMemo(-150, -60);
  const struct {
    const char* label;
    POINT back;
    bool otherProgramActive;
  } returns[] = {
      {"to the pixel it left", left, false},
      {"elsewhere on the memo", OnMemo(120, 40), false},
      {"to the pixel it left, another program active", left, true},
  };
  MoveMouseGradually(left);
  ASSERT_NE(HintWhenShown(), nullptr) << "no hint after the pointer rested on the memo";
  for (const auto& to : returns) {
    SCOPED_TRACE(to.label);
    MoveMouse(left);
    const HWND hint = HintWhenShown();
    ASSERT_NE(hint, nullptr);
    MoveMouse({5, 5});
    ASSERT_TRUE(WaitUntil([&] { return !IsVisible(hint); }, 3s)) << "the hint stays after the pointer left";
    std::optional<OtherProgram> other;
    if (to.otherProgramActive) {
      other.emplace("200x150+20+40");  // beside the cover window and the pointer
      ASSERT_TRUE(other->Activate());
    }
    MoveMouse(to.back);
    EXPECT_NE(HintWhenShown(), nullptr) << "no hint after the pointer came back and rested";
  }
}
