/*
 * Checks when the cover window and the notes dialog are in the topmost band and when they are
 * taken out of it. Disabling the application window takes out both; making the program inactive
 * takes out the notes dialog if it lies above the cover window, and leaves the cover window in.
 * The tests send these two signals, alone or nested, and read the band and the order back from the
 * windows. A take-out lasts until its matching put-back.
 */
#include <gtest/gtest.h>

#include "tests/fixtures/InProcessProgram.h"
#include "tests/support/RefusedWindowClass.h"

namespace {
class AlwaysOnTop : public InProcessProgram {
 protected:
  void SetUp() override {
    InProcessProgram::SetUp();
    ShowCoverWindow();
  }
  // Sends the message directly, so the tests need no other program to switch to and the real
  // activation stays as it is.
  void SetApplicationActive(bool active) {
    SendMessageA(Application->Handle(), WM_ACTIVATEAPP, active, 0);
  }
};
}  // namespace

TEST_F(AlwaysOnTop, BothWindowsLeaveTheBandWhileTheApplicationWindowIsDisabledHiddenOnesToo) {
  ASSERT_FALSE(IsWindowVisible(NotesDialog()));
  // EnableWindow sends WM_ENABLE before it returns, so the result can be checked without pumping
  // messages.
  EnableWindow(Application->Handle(), FALSE);
  EXPECT_FALSE(IsTopMost(CoverWindow()));
  EXPECT_FALSE(IsTopMost(NotesDialog()));
  EnableWindow(Application->Handle(), TRUE);
  EXPECT_TRUE(IsTopMost(CoverWindow()));
  EXPECT_TRUE(IsTopMost(NotesDialog()));
}

TEST_F(AlwaysOnTop, TakingOutAndPuttingBackKeepsTheOrderAndThePlaces) {
  Form2->Show();
  ASSERT_TRUE(IsAbove(NotesDialog(), CoverWindow()));
  const RECT cover = WindowRect(CoverWindow());
  const RECT notes = WindowRect(NotesDialog());
  EnableWindow(Application->Handle(), FALSE);
  EXPECT_TRUE(IsAbove(NotesDialog(), CoverWindow()));
  EnableWindow(Application->Handle(), TRUE);
  // A window put into the band lands on top of it, so putting the two back in the wrong order
  // would swap them.
  EXPECT_TRUE(IsAbove(NotesDialog(), CoverWindow()));
  const RECT coverAfter = WindowRect(CoverWindow());
  const RECT notesAfter = WindowRect(NotesDialog());
  EXPECT_TRUE(EqualRect(&cover, &coverAfter));
  EXPECT_TRUE(EqualRect(&notes, &notesAfter));
  EXPECT_EQ(GetActiveWindow(), NotesDialog());  // no move activates a window
}

TEST_F(AlwaysOnTop, InactiveProgramTakesOutOnlyTheWindowsAboveTheCoverWindow) {
  Form2->Show();
  SetApplicationActive(false);
  EXPECT_TRUE(IsTopMost(CoverWindow()));
  EXPECT_FALSE(IsTopMost(NotesDialog()));
  SetApplicationActive(true);
  EXPECT_TRUE(IsTopMost(NotesDialog()));

  // Raises the cover window within the band. The notes dialog is now below it, so the next
  // take-out finds nothing to move.
  SetWindowPos(CoverWindow(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ASSERT_TRUE(IsAbove(CoverWindow(), NotesDialog()));
  SetApplicationActive(false);
  EXPECT_TRUE(IsTopMost(CoverWindow()));
  EXPECT_TRUE(IsTopMost(NotesDialog()));
  SetApplicationActive(true);
}

TEST_F(AlwaysOnTop, InactiveProgramTakesOutAHiddenNotesDialogAboveTheCoverWindowToo) {
  Form2->Show();
  // A hidden window keeps its place in the order, so the closed dialog still lies above the cover
  // window.
  Form2->Close();
  ASSERT_FALSE(IsWindowVisible(NotesDialog()));
  ASSERT_TRUE(IsAbove(NotesDialog(), CoverWindow()));
  SetApplicationActive(false);
  EXPECT_TRUE(IsTopMost(CoverWindow()));
  EXPECT_FALSE(IsTopMost(NotesDialog()));
  SetApplicationActive(true);
  EXPECT_TRUE(IsTopMost(NotesDialog()));
}

TEST_F(AlwaysOnTop, TakeOutsNestAndOnlyTheMatchingPutBackRestores) {
  // The take-outs stand at 1, 2 and 1 before the checks: the inner put-back restores nothing, and
  // only the one that reaches 0 does.
  Form2->Show();
  EnableWindow(Application->Handle(), FALSE);  // a modal box: all out
  SetApplicationActive(false);                 // counts only
  SetApplicationActive(true);
  EXPECT_FALSE(IsTopMost(CoverWindow()));
  EXPECT_FALSE(IsTopMost(NotesDialog()));
  EnableWindow(Application->Handle(), TRUE);
  EXPECT_TRUE(IsTopMost(CoverWindow()));
  EXPECT_TRUE(IsTopMost(NotesDialog()));

  SetApplicationActive(false);                 // only the notes dialog out
  EnableWindow(Application->Handle(), FALSE);  // counts only
  EnableWindow(Application->Handle(), TRUE);
  // The outer take-out decides which windows are out. Disabling would take out both by itself, but
  // here it comes second and leaves the cover window in the band.
  EXPECT_TRUE(IsTopMost(CoverWindow()));
  EXPECT_FALSE(IsTopMost(NotesDialog()));
  SetApplicationActive(true);
  EXPECT_TRUE(IsTopMost(NotesDialog()));
}

TEST_F(AlwaysOnTop, MinimisingHidesBothWindowsAndRestoringBringsThemBackOnTop) {
  Form2->Show();
  SendMessageA(Application->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(Application->Handle()));
  EXPECT_FALSE(IsWindowVisible(CoverWindow()));
  EXPECT_FALSE(IsWindowVisible(NotesDialog()));
  SendMessageA(Application->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(Application->Handle()));
  EXPECT_TRUE(IsWindowVisible(CoverWindow()));
  EXPECT_TRUE(IsWindowVisible(NotesDialog()));
  EXPECT_TRUE(IsTopMost(CoverWindow()));
  EXPECT_TRUE(IsTopMost(NotesDialog()));
}

// Once the application window is on the screen the main form asks for the band again, through a
// take-out that needs a hidden window; a program that cannot make it still starts.
using StartOfTheRun = InProcessProgram;

TEST_F(StartOfTheRun, GoesOnWithTheCoverWindowInTheBandWhenTheBandCannotBeAskedForAgain) {
  driver::RefusedWindowClass refused("Static");
  // Asked for before Run, so that Run goes through its start and comes back instead of waiting for
  // messages.
  Application->Terminate();
  EXPECT_NO_THROW(Application->Run());
  // Shows that the take-out was really tried and refused; without it the test would also pass if
  // the band were not asked for at all.
  EXPECT_EQ(refused.Refusals(), 1);
  EXPECT_TRUE(IsWindowVisible(CoverWindow()));
  EXPECT_TRUE(IsTopMost(CoverWindow()));
}
