// The cover window as it first appears.
#include <chrono>
#include <cstdio>

#include "tests/fixtures/ZorvandelFixture.h"

using namespace driver;

TEST(CoverWindowStart, AppearsCentredTopmostAsToolWindow) {
  // Parks the pointer in the screen's corner, away from where the centred window will appear.
  MoveMouse({0, 0});
  RunningProgram program(ZorvandelExe());
  HWND cover = nullptr;
  // The condition stores each lookup in `cover`, so after the wait it holds the handle that was
  // found visible.
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(cover = CoverWindow(program.Id())); }));
  const auto elapsed = std::chrono::steady_clock::now() - program.StartTime();
  std::printf("time from CreateProcess to visible cover window: %lld ms\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));

  ExpectCentredOnDesktop(cover, 734, 375);
  // It goes into the always-on-top band right after it is shown.
  EXPECT_TRUE(WaitUntil([&] { return IsTopMost(cover); }));
  EXPECT_TRUE(IsToolWindow(cover));
  EXPECT_EQ(Caption(cover), "");
}

using CoverWindowInput = ZorvandelTest;

TEST_F(CoverWindowInput, LeftDragMovesTheWindowByTheMouseWayAndSelectsNothing) {
  Type("abc");
  ASSERT_EQ(MemoTextWhenItIs("abc"), "abc");
  const RECT before = WindowRect(cover);

  MoveMouse(OnMemo(-100, -50));
  const POINT pressedAt = MousePosition();
  Press(Button::Left);
  MoveMouseGradually({pressedAt.x + 120, pressedAt.y + 70});
  Release(Button::Left);
  const POINT releasedAt = MousePosition();
  // The way is measured from the pointer's real positions, not taken from the 120 and 70 asked
  // for, so the window is compared with what the mouse did.
  const int dx = releasedAt.x - pressedAt.x;
  const int dy = releasedAt.y - pressedAt.y;
  // If the pointer had not moved across, a window that ignored the drag could match the expected
  // place too.
  ASSERT_NE(dx, 0);

  EXPECT_TRUE(WaitUntil([&] {
    const RECT now = WindowRect(cover);
    return now.left == before.left + dx && now.top == before.top + dy;
  })) << "moved to " << WindowRect(cover).left << "," << WindowRect(cover).top << " instead of by " << dx << ","
      << dy;
  // Equal ends mean an empty selection: the drag moved the window and marked none of "abc".
  const auto [start, end] = Selection(memo);
  EXPECT_EQ(start, end);
  EXPECT_EQ(Text(memo), "abc");
}

TEST_F(CoverWindowInput, ContextMenuKeysShowNeitherMenuNorNotes) {
  PressKeys({VK_APPS});
  PressKeys({VK_SHIFT, VK_F10});
  Type("x");  // arrives in the memo only if no menu took the keyboard
  EXPECT_EQ(MemoTextWhenItIs("x"), "x");
  // "#32768" is the system's window class for menus. The wait for "x" comes first, so the earlier
  // keys have had their effect before these two checks look for a window.
  EXPECT_EQ(FindVisibleWindowOfClass("#32768"), nullptr);
  EXPECT_FALSE(IsVisible(NotesWindow(program->Id())));
}
