// The notes dialog that a right press on the memo shows.
#include "tests/fixtures/ZorvandelFixture.h"
#include "tests/support/LinuxCommand.h"

using namespace driver;

namespace {
// A point of the window's caption close button, found by asking the window itself.
POINT CloseButtonOf(HWND window) {
  const RECT r = WindowRect(window);
  for (int x = r.right - 2; x > r.left; --x) {
    for (int y = r.top + 2; y < r.top + 30; ++y) {
      if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return {x - 3, y + 3};
    }
  }
  return {r.right - 10, r.top + 10};
}

struct CloseWay {
  const char* label;
  void (*close)(HWND notes);
};

const CloseWay CloseWays[] = {
    {"SC_CLOSE", [](HWND notes) { PostMessageA(notes, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"Alt+F4", [](HWND) { PressKeys({VK_MENU, VK_F4}); }},
    // Pressed, then released, as a hand does. Under a window manager a press and release in the
    // same instant reach Wine together with the manager's offer of the focus to the dialog: Wine
    // hides the dialog before the focus move that it made in answer arrives, and taking that for
    // the focus leaving the program, leaves no window of it active.
    {"close button",
     [](HWND notes) {
       MoveMouse(CloseButtonOf(notes));
       Press(Button::Left);
       Release(Button::Left);
     }},
};
}  // namespace

using NotesDialogByMouse = ZorvandelTest;

TEST_F(NotesDialogByMouse, RightPressShowsNotesCentredAndEachCloseHidesItUntilTheNextPress) {
  Click(OnMemo(), Button::Right);
  HWND notes = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(notes = NotesWindow(program->Id())); }));
  ExpectCentredOnDesktop(notes, 196, 89);
  const RECT rect = WindowRect(notes);
  EXPECT_TRUE(WaitUntil([&] { return IsTopMost(notes); }));

  for (const CloseWay& way : CloseWays) {
    SCOPED_TRACE(way.label);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notes; })) << "notes dialog not active";
    way.close(notes);
    ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
    // And for the window manager too: a press while its focus is still on the way lands as a
    // click on a window that it does not hold focused, which it answers by focusing the cover
    // window again, after the program has already shown the dialog. No hand is that fast.
    EXPECT_TRUE(WaitUntil([&] { return WindowManagerActivates(cover); })) << "cover window not active";
    EXPECT_TRUE(program->Running());

    // Under a window manager the dialog is gone at once: this press at the same place comes
    // within the double-click time of the last one.
    Click(OnMemo(), Button::Right);
    ASSERT_TRUE(WaitUntil([&] { return IsVisible(NotesWindow(program->Id())); }));
    EXPECT_EQ(NotesWindow(program->Id()), notes);
    const RECT again = WindowRect(notes);
    EXPECT_TRUE(EqualRect(&rect, &again)) << "shown elsewhere the next time";
  }
}

namespace {
// Wine's own setting, as users have it: the window manager frames the program's windows (the
// test desktops turn that off for the test programs).
class NotesDialogCaption : public ZorvandelTest {
 protected:
  RegistrySetting framed{"Software\\Wine\\AppDefaults\\Zorvandel.exe\\X11 Driver", "Decorated", std::string("Y")};
};

// Whether the window manager puts a frame of its own around the X window of `window`: it says so
// in _NET_FRAME_EXTENTS, the frame's width on each side. Around a window that the program draws
// alone, openbox and xfwm4 give "0, 0, 0, 0"; mutter and kwin give none.
bool FramedByTheWindowManager(HWND window) {
  return RunShellCommand("xprop -id " + std::to_string(XWindowOf(window)) +
                         " _NET_FRAME_EXTENTS | grep '= ' | grep -qv '= 0, 0, 0, 0'");
}
}  // namespace

// A window manager's caption would carry the buttons that it chooses (openbox: minimise and
// maximise too); the notes dialog's own caption carries its close box alone, and that closes it.
TEST_F(NotesDialogCaption, IsTheDialogsOwnWithItsCloseBoxOnly) {
  const HWND notes = ShowNotes();
  ASSERT_NE(notes, nullptr);
  EXPECT_FALSE(FramedByTheWindowManager(notes)) << "the window manager draws the notes dialog's caption";
  MoveMouse(CloseButtonOf(notes));
  Press(Button::Left);
  Release(Button::Left);
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(notes); })) << "the close box did not close the dialog";
}
