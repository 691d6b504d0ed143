// Every window the program shows is painted on the X screen, read from the X server itself,
// and the pictures of the README are taken from there.
#include "tests/fixtures/ZorvandelFixture.h"
#include "tests/support/Screenshots.h"

using namespace driver;

namespace {
const COLORREF LightBlue = RGB(179, 204, 230);

class OnScreen : public ZorvandelTest {
 protected:
  HWND ShowHint(POINT at) {
    MoveMouseGradually(at);
    const HWND hint = HintWhenShown();
    EXPECT_NE(hint, nullptr) << "no hint after the pointer rested on the memo";
    return hint;
  }
};
}  // namespace

TEST_F(OnScreen, CoverWindowAndItsHint) {
  EXPECT_TRUE(PaintedOnScreen(cover, LightBlue, 0.99));
  const HWND hint = ShowHint(OnMemo(-150, -60));
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(PaintedOnScreen(hint, GetSysColor(COLOR_INFOBK), 0.5, GetSysColor(COLOR_INFOTEXT)));
}

TEST_F(OnScreen, NotesDialogAtEveryShowing) {
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE("showing " + std::to_string(showing));
    const HWND notes = ShowNotes();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(PaintedOnScreen(notes, GetSysColor(COLOR_BTNFACE), 0.5, GetSysColor(COLOR_BTNTEXT)));
    // Closed by its system command: a window manager may keep Alt+F4 for itself.
    PostMessageA(notes, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == cover; })) << "cover window not active again";
  }
}

TEST_F(OnScreen, SystemMenuOfTheCoverWindow) {
  PressKeys({VK_MENU, VK_SPACE});
  HWND menu = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (menu = FindVisibleWindowOfClass("#32768")) != nullptr; })) << "no system menu";
  EXPECT_TRUE(PaintedOnScreen(menu, GetSysColor(COLOR_MENU), 0.5, GetSysColor(COLOR_MENUTEXT)));
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return FindVisibleWindowOfClass("#32768") == nullptr; }));
}

TEST_F(OnScreen, Screenshots) {
  Type("Gr\xF6\xDF" "e ver\xE4ndern, Notizen \xF6" "ffnen und sp\xE4ter speichern.");
  ShowHint(OnMemo(-200, 20));
  SaveScreenshotAs("cover-window.png");

  const HWND notes = ShowNotes();
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notes; }));
  MoveMouse({0, 0});
  ASSERT_TRUE(PaintedOnScreen(notes, GetSysColor(COLOR_BTNFACE), 0.5, GetSysColor(COLOR_BTNTEXT)));
  SaveScreenshotAs("notes-dialog.png");
}
