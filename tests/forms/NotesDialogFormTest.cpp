/*
 * Drives the notes dialog as a user does, with the cover window already visible, and checks where
 * it appears, what becomes active and which button has the focus. Sent messages are handled before
 * SendMessage returns, so their effect is checked at once; posted keys are pumped by PressKey, and
 * changes of activation or focus that may come later are awaited with PumpUntil.
 */
#include <gtest/gtest.h>

#include "tests/fixtures/InProcessProgram.h"

namespace {
class NotesDialogUse : public InProcessProgram {
 protected:
  void SetUp() override {
    InProcessProgram::SetUp();
    ShowCoverWindow();
  }
  // The keys are posted, not sent: a sent message would go straight to the window procedure and
  // pass by what Application->ProcessMessages does with a key before dispatching it. The top two
  // bits of the key-up's last argument mark a key that was down and is now released, as in a real
  // one.
  void PressKey(HWND window, WPARAM key) {
    PostMessageA(window, WM_KEYDOWN, key, 0);
    PostMessageA(window, WM_KEYUP, key, 0xC0000000);
    Application->ProcessMessages();
  }
};
}  // namespace

TEST_F(NotesDialogUse, RightPressShowsItCentredActiveAndOnTop) {
  SendMessageA(MemoWindow(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
  ASSERT_TRUE(IsWindowVisible(NotesDialog()));
  const RECT r = WindowRect(NotesDialog());
  // 196 by 89 is the dialog's outer size. On a virtual screen of 1920 by 1080 this gives 862 and,
  // rounded down, 495.
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - 196) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - 89) / 2);
  EXPECT_EQ(GetActiveWindow(), NotesDialog());
  EXPECT_TRUE(IsTopMost(NotesDialog()));
}

// A right press soon after the last one at the same place comes as the second of a double
// click: when the notes were hidden in between (by a key, say), it shows them all the same.
TEST_F(NotesDialogUse, RightPressThatWindowsCountsAsADoubleClickShowsItAgain) {
  SendMessageA(MemoWindow(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
  SendMessageA(NotesDialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_FALSE(IsWindowVisible(NotesDialog()));
  SendMessageA(MemoWindow(), WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(20, 20));
  EXPECT_TRUE(IsWindowVisible(NotesDialog()));
  EXPECT_EQ(GetActiveWindow(), NotesDialog());
}

TEST_F(NotesDialogUse, MiddlePressDoesNothing) {
  for (const UINT press : {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK}) {
    SendMessageA(MemoWindow(), press, MK_MBUTTON, MAKELPARAM(20, 20));
    EXPECT_FALSE(IsWindowVisible(NotesDialog())) << press;
  }
}

TEST_F(NotesDialogUse, CloseHidesTheSameWindowWhichShowsAgainWhereTheUserLeftIt) {
  Form2->Show();
  const HWND shown = NotesDialog();
  // SWP_NOSIZE makes the two zeros count for nothing, so the window just moves. A place away from
  // the centre shows that the next Show does not centre it again.
  SetWindowPos(shown, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SendMessageA(shown, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindowVisible(shown));
  EXPECT_TRUE(IsWindow(shown));
  EXPECT_EQ(GetActiveWindow(), CoverWindow());  // activation passes to the cover window

  Form2->Show();
  EXPECT_EQ(NotesDialog(), shown);
  EXPECT_TRUE(IsWindowVisible(shown));
  EXPECT_EQ(WindowRect(shown).left, 40);
  EXPECT_EQ(WindowRect(shown).top, 50);
}

TEST_F(NotesDialogUse, ShowWhileVisibleRaisesAndActivatesWithoutMoving) {
  Form2->Show();
  SetWindowPos(NotesDialog(), nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // The cover window has to be active first, or the second Show would have nothing to change.
  SetForegroundWindow(CoverWindow());
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == CoverWindow(); }));
  Form2->Show();
  EXPECT_EQ(GetActiveWindow(), NotesDialog());
  EXPECT_EQ(WindowRect(NotesDialog()).left, 70);
  EXPECT_EQ(WindowRect(NotesDialog()).top, 80);
}

TEST_F(NotesDialogUse, KeyboardMovesBetweenTheButtonsPressesWithEnterAndIgnoresEscape) {
  int clicks1 = 0, clicks2 = 0;
  // Takes the place of the buttons' own handlers, so that a press is counted and does nothing
  // else.
  Form2->BitBtn1->OnClick = [&](TObject*) { ++clicks1; };
  Form2->BitBtn2->OnClick = [&](TObject*) { ++clicks2; };
  Form2->Show();
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == Form2->BitBtn1->Handle(); }));  // first in tab order

  // The focus goes from the first button to the second (Tab), back (Left) and to the second again
  // (Down), so Enter must count in clicks2.
  PressKey(GetFocus(), VK_TAB);
  EXPECT_EQ(GetFocus(), Form2->BitBtn2->Handle());
  PressKey(GetFocus(), VK_LEFT);
  EXPECT_EQ(GetFocus(), Form2->BitBtn1->Handle());
  PressKey(GetFocus(), VK_DOWN);
  EXPECT_EQ(GetFocus(), Form2->BitBtn2->Handle());

  PressKey(GetFocus(), VK_RETURN);
  EXPECT_EQ(clicks2, 1);
  PressKey(GetFocus(), VK_ESCAPE);
  EXPECT_TRUE(IsWindowVisible(NotesDialog()));
  // The sum is still 1, so neither Enter nor Escape pressed a further button.
  EXPECT_EQ(clicks1 + clicks2, 1);
}

TEST_F(NotesDialogUse, RemembersTheFocusedButtonAcrossClosing) {
  Form2->Show();
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == Form2->BitBtn1->Handle(); }));
  // Moves off the first button, which has the focus at the first showing; otherwise a remembered
  // focus would look like a fresh start.
  SetFocus(Form2->BitBtn2->Handle());
  Form2->Close();
  Form2->Show();
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == NotesDialog(); }));
  EXPECT_EQ(GetFocus(), Form2->BitBtn2->Handle());
}
