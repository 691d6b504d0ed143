// Every window the program shows is painted on the X screen, read from the X server itself,
// and the pictures of the README are taken from there.
#include "tests/fixtures/ZorvandelFixture.h"
#include "tests/support/Screenshots.h"

#include <algorithm>

using namespace driver;

namespace {
class OnScreen : public ZorvandelTest {
 protected:
  HWND ShowHint(POINT at) {
    MoveMouseGradually(at);
    const HWND hint = HintWhenShown();
    EXPECT_NE(hint, nullptr) << "no hint after the pointer rested on the memo";
    return hint;
  }
};

// The close box: the right end of the caption strip between the window's top frame and its
// client area, as wide as a small caption button.
RECT CloseBoxOnScreen(HWND window) {
  const RECT outer = WindowRect(window), client = ClientRectOnScreen(window);
  const int frame = client.left - outer.left;
  return {client.right - GetSystemMetrics(SM_CXSMSIZE), outer.top + frame, client.right, client.top};
}

// Share of the ink pixels whose mirror images across the vertical and across the horizontal
// centre line of the ink are ink too: near 1 for a cross, far lower for a letter. The button's
// edges, lines across most of the box, are no ink.
double MirrorSymmetry(const ScreenPixels& pixels, COLORREF ink) {
  const RECT& a = pixels.Area();
  const int width = a.right - a.left, height = a.bottom - a.top;
  auto isInk = [&](int x, int y) {
    if (pixels.At(x, y) != ink) return false;
    int inRow = 0, inColumn = 0;
    for (int i = a.left; i < a.right; ++i) inRow += pixels.At(i, y) == ink;
    for (int j = a.top; j < a.bottom; ++j) inColumn += pixels.At(x, j) == ink;
    return inRow < width * 4 / 5 && inColumn < height * 4 / 5;
  };
  RECT box{a.right, a.bottom, a.left, a.top};
  for (int y = a.top; y < a.bottom; ++y) {
    for (int x = a.left; x < a.right; ++x) {
      if (!isInk(x, y)) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
              std::max<LONG>(box.bottom, y)};
    }
  }
  int count = 0, mirrored = 0;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (!isInk(x, y)) continue;
      ++count;
      mirrored += isInk(box.left + box.right - x, y) && isInk(x, box.top + box.bottom - y);
    }
  }
  return count < 4 ? 0 : static_cast<double>(mirrored) / count;
}
}  // namespace

TEST_F(OnScreen, CoverWindowAndItsHint) {
  EXPECT_TRUE(PaintedOnScreen(cover, LightBlue, 0.99));
  const HWND hint = ShowHint(OnMemo(-150, -60));
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(PaintedOnScreen(hint, GetSysColor(COLOR_INFOBK), 0.5, GetSysColor(COLOR_INFOTEXT)));
}

TEST_F(OnScreen, CloseBoxShowsACross) {
  double symmetry = 0;
  EXPECT_TRUE(WaitUntil([&] {
    const auto pixels = ReadXScreen(CloseBoxOnScreen(cover));
    symmetry = pixels ? MirrorSymmetry(*pixels, GetSysColor(COLOR_BTNTEXT)) : 0;
    return symmetry > 0.9;
  })) << "the close box shows no cross (a letter of a substituted font?): symmetry " << symmetry;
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
