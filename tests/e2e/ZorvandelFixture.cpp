/*
 * Launch starts the program and fills `cover` and `memo`, which the other helpers read, so it has
 * to succeed first. Its assertions leave only Launch itself; a caller with further steps checks
 * HasFatalFailure. The waiting helpers poll and keep the last value seen.
 */
#include "tests/e2e/ZorvandelFixture.h"

using namespace driver;

void ZorvandelTest::Launch(const std::string& exe) {
  MoveMouse({0, 0});  // nowhere near the window that is about to appear
  program = std::make_unique<RunningProgram>(exe);
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(cover = CoverWindow(program->Id())); })) << "no cover window";
  memo = FindChild(cover, "EDIT");
  ASSERT_NE(memo, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == cover && FocusOfThreadOf(cover) == memo; }))
      << "the cover window is not active with the focus on the memo";
}

POINT ZorvandelTest::OnMemo(int dx, int dy) const {
  const POINT centre = Centre(memo);
  return {centre.x + dx, centre.y + dy};
}

HWND ZorvandelTest::HintWhenShown() const {
  HWND hint = nullptr;
  WaitUntil([&] {
    const auto windows = TopLevelWindows(program->Id(), "THintWindow");
    return !windows.empty() && IsVisible(hint = windows.front());
  });
  // The wait's result is dropped, so visibility is asked again: a hint window that exists but
  // stayed hidden gives nullptr.
  return hint && IsVisible(hint) ? hint : nullptr;
}

std::string ZorvandelTest::MemoTextWhenItIs(const std::string& expected) const {
  std::string text;
  // `text` keeps the last poll's value, so a failed comparison in the test shows what the memo
  // really held.
  WaitUntil([&] { return (text = Text(memo)) == expected; });
  return text;
}

void ExpectCentredOnDesktop(HWND window, int width, int height) {
  const RECT rect = WindowRect(window);
  EXPECT_EQ(rect.left, (1280 - width) / 2);
  EXPECT_EQ(rect.top, (1024 - height) / 2);
  EXPECT_EQ(rect.right - rect.left, width);
  EXPECT_EQ(rect.bottom - rect.top, height);
}
