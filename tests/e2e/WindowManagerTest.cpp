// What a window manager does with the program's windows: its focus follows the window that the
// program activates, and the cover window stays above another program's window.
#include "tests/fixtures/ZorvandelFixture.h"

using namespace driver;

using WindowManager = ZorvandelTest;

TEST_F(WindowManager, AltF4AfterTheRightPressHidesOnlyTheNotesDialogAndTheKeysGoBackToTheMemo) {
  Type("Hallo");
  ASSERT_EQ(MemoTextWhenItIs("Hallo"), "Hallo");
  const HWND notes = ShowNotes();
  ASSERT_NE(notes, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return WindowManagerActivates(notes); })) << "the window manager keeps another window active";

  PressKeys({VK_MENU, VK_F4});
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); })) << "the notes dialog stays";
  EXPECT_TRUE(program->Running());
  EXPECT_TRUE(WaitUntil([&] { return WindowManagerActivates(cover); })) << "the cover window is not active again";
  Type("!");
  EXPECT_EQ(MemoTextWhenItIs("Hallo!"), "Hallo!");
}

TEST_F(WindowManager, CoverWindowStaysAboveAnotherProgramActivatedOverIt) {
  // Over the cover window's top left corner.
  OtherProgram other("400x300+200+250");
  ASSERT_TRUE(other.Activate());
  EXPECT_TRUE(PaintedOnScreen(cover, LightBlue, 0.99)) << "the other program's window lies over the cover window";

  // And back: the cover window takes the keys again.
  Click(OnMemo());
  ASSERT_TRUE(WaitUntil([&] { return WindowManagerActivates(cover); }));
  Type("x");
  EXPECT_EQ(MemoTextWhenItIs("x"), "x");
}
