// The notes dialog that a right press on the memo shows.
#include "tests/e2e/ZorvandelFixture.h"

using namespace driver;

// The caption's buttons are not tested: without a window manager Wine leaves the frame of a
// captioned window to one, and presses on it reach the window underneath.
namespace {
struct CloseWay {
  const char* label;
  void (*close)(HWND notes);
};

const CloseWay CloseWays[] = {
    {"SC_CLOSE", [](HWND notes) { PostMessageA(notes, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"Alt+F4", [](HWND) { PressKeys({VK_MENU, VK_F4}); }},
};
}  // namespace

TEST_F(ZorvandelTest, RightPressShowsNotesCentredAndEachCloseHidesItUntilTheNextPress) {
  Click(OnMemo(), Button::Right);
  HWND notes = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(notes = NotesWindow(program->Id())); }));
  const RECT rect = WindowRect(notes);
  EXPECT_EQ(rect.left, (1280 - 196) / 2);
  EXPECT_EQ(rect.top, (1024 - 89) / 2);
  EXPECT_EQ(rect.right - rect.left, 196);
  EXPECT_EQ(rect.bottom - rect.top, 89);
  EXPECT_TRUE(IsTopMost(notes));

  for (const CloseWay& way : CloseWays) {
    SCOPED_TRACE(way.label);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notes; })) << "notes dialog not active";
    way.close(notes);
    ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == cover; })) << "cover window not active";
    EXPECT_TRUE(program->Running());

    Click(OnMemo(), Button::Right);
    ASSERT_TRUE(WaitUntil([&] { return IsVisible(NotesWindow(program->Id())); }));
    EXPECT_EQ(NotesWindow(program->Id()), notes);
    const RECT again = WindowRect(notes);
    EXPECT_TRUE(EqualRect(&rect, &again)) << "shown elsewhere the next time";
  }
}
