// Switching to another program and back: the notes dialog leaves the always-on-top band while it
// lies above the cover window, shown or hidden, and the cover window stays in it.
#include "tests/fixtures/ZorvandelFixture.h"

using namespace driver;

namespace {
// A plain window of the test program, as another program that the user switches to.
class OtherProgramWindow {
 public:
  OtherProgramWindow()
      : window_(CreateWindowExA(0, "STATIC", "anderes Programm", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
                                nullptr, nullptr, nullptr, nullptr)) {}
  ~OtherProgramWindow() { DestroyWindow(window_); }
  HWND Handle() const { return window_; }

 private:
  HWND window_;
};

// Polls while handling this thread's messages, which the switch of activation sends to the window.
template <class Condition>
bool WaitDispatchingMessages(Condition&& condition) {
  return WaitUntil([&] {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    return condition();
  });
}
}  // namespace

using Activation = ZorvandelTest;

TEST_F(Activation, SwitchingAwayTakesTheNotesDialogAboveTheCoverOutOfTheBandShownOrHidden) {
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "hidden" : "shown");
    Click(OnMemo(), Button::Right);
    HWND notes = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return IsVisible(notes = NotesWindow(program->Id())); }));
    if (hidden) {
      PostMessageA(notes, WM_SYSCOMMAND, SC_CLOSE, 0);
      ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
    }
    ASSERT_TRUE(WaitUntil([&] { return IsAbove(notes, cover); }));

    {
      OtherProgramWindow other;
      SetForegroundWindow(other.Handle());
      ASSERT_TRUE(WaitDispatchingMessages([&] { return GetForegroundWindow() == other.Handle(); }))
          << "foreground " << GetForegroundWindow() << " other " << other.Handle() << " visible " << IsWindowVisible(other.Handle());
      EXPECT_TRUE(WaitDispatchingMessages([&] { return !IsTopMost(notes); })) << "notes dialog still always on top";
      EXPECT_TRUE(IsTopMost(cover));
    }

    Click(OnMemo(0, 100));  // back to the program
    EXPECT_TRUE(WaitDispatchingMessages([&] { return IsTopMost(notes); })) << "notes dialog not back in the band";
    EXPECT_TRUE(IsTopMost(cover));
    if (!hidden) {
      PostMessageA(notes, WM_SYSCOMMAND, SC_CLOSE, 0);
      ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
    }
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == cover; }));
  }
}
