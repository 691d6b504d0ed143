// The program on a desktop of two monitors, run by the test command on a display whose second
// monitor lies right of the primary one and again on one where it lies left of it. The expected
// places are worked out here from the monitors that Windows reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/support/Driver.h"

using namespace driver;

namespace {
// The callback gets the vector's address through the LPARAM and returns TRUE to go on to the next
// monitor. The rectangles are in virtual screen coordinates, so a monitor left of the primary one
// has a negative left edge.
std::vector<RECT> Monitors() {
  std::vector<RECT> monitors;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR, HDC, RECT* rect, LPARAM found) {
        reinterpret_cast<std::vector<RECT>*>(found)->push_back(*rect);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

// cbSize must be set, or the call fails. MONITOR_DEFAULTTONEAREST gives a monitor even for a
// window that lies on none; otherwise the one with the largest part of the window counts.
RECT MonitorOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcMonitor;
}

// Left and top of a window centred on the virtual screen, counted from the primary monitor's
// origin, never negative.
POINT DesktopCentred(const RECT& window) {
  // With two monitors of 1920 by 1080 side by side, a window of 734 by 375 comes to (3840 - 734) /
  // 2 = 1553 and (1080 - 375) / 2 = 352. A window larger than the desktop gets 0.
  const LONG width = window.right - window.left, height = window.bottom - window.top;
  return {std::max(0L, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2),
          std::max(0L, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2)};
}

bool IsOnMonitor(HWND window, const RECT& monitor) {
  const RECT actual = MonitorOf(window);
  return EqualRect(&actual, &monitor) != FALSE;
}

// Shared edges count as inside.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Starts the program as a process of its own for each test and drives it with real mouse and
// keyboard input. Its windows change in their own time, so each step waits for its effect before
// the next one begins.
class TwoMonitors : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto monitors = Monitors();
    ASSERT_EQ(monitors.size(), 2u) << "this test needs a desktop of two monitors";
    // The primary monitor has its corner at 0,0, and Windows may report the two in either order.
    primary = monitors[0].left == 0 && monitors[0].top == 0 ? monitors[0] : monitors[1];
    second = monitors[0].left == 0 && monitors[0].top == 0 ? monitors[1] : monitors[0];
    MoveMouse({primary.left + 5, primary.top + 5});
    program = std::make_unique<RunningProgram>(ZorvandelExe());
    // The assignment inside the condition looks the window up afresh at each try and leaves the
    // last handle in cover.
    ASSERT_TRUE(WaitUntil([&] { return IsVisible(cover = CoverWindow(program->Id())); }));
    memo = FindChild(cover, "EDIT");
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == cover; }));
  }

  POINT OnMemo() const {
    const RECT rect = WindowRect(memo);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 + 60};
  }

  // Uses EXPECT because gtest's ASSERT macros need a function that returns void. The second wait
  // matters to callers that click or type next: the dialog must be in front by then.
  HWND ShowNotes() {
    Click(OnMemo(), Button::Right);
    HWND notes = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return IsVisible(notes = NotesWindow(program->Id())); }));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notes && IsAbove(notes, cover); }));
    return notes;
  }

  void HideNotes(HWND notes) {
    // Posted, as the window belongs to another process; the waits below then follow the closing to
    // its end. A failed ASSERT leaves this helper, not the test that called it.
    PostMessageA(notes, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == cover; }));
  }

  // Puts the cover window onto the second monitor, 40 pixels in from its left and top edges.
  void MoveCoverOntoSecondMonitor() {
    SetWindowPos(cover, nullptr, second.left + 40, second.top + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return IsOnMonitor(cover, second); }));
  }

  // The file dialog and the program's error box share the class #32770, so the caption tells them
  // apart. Null means that no file dialog is up yet.
  HWND FileDialog() const {
    for (HWND window : TopLevelWindows(program->Id(), "#32770")) {
      if (IsVisible(window) && Caption(window) != "Zorvandel") return window;
    }
    return nullptr;
  }

  RECT primary{}, second{};
  std::unique_ptr<RunningProgram> program;
  HWND cover = nullptr;
  HWND memo = nullptr;
};
}  // namespace

TEST_F(TwoMonitors, CoverAndNotesAreCentredOnTheDesktopAtFirstThenTheNotesFollowTheCover) {
  const RECT coverRect = WindowRect(cover);
  const POINT coverAt = DesktopCentred(coverRect);
  EXPECT_EQ(coverRect.left, coverAt.x);
  EXPECT_EQ(coverRect.top, coverAt.y);

  HWND notes = ShowNotes();
  const RECT first = WindowRect(notes);
  const POINT notesAt = DesktopCentred(first);
  EXPECT_EQ(first.left, notesAt.x);
  EXPECT_EQ(first.top, notesAt.y);
  HideNotes(notes);

  // Taken while the dialog is hidden but still at its first place, which is the place to be
  // carried over.
  const RECT from = MonitorOf(notes);
  MoveCoverOntoSecondMonitor();
  ShowNotes();
  const RECT followed = WindowRect(notes);
  const LONG width = first.right - first.left, height = first.bottom - first.top;
  // With 1920-pixel monitors and the second one on the left, the dialog first stands at 1822. The
  // same distance gives -1920 + 1822 = -98, but its 196 pixels must end at 0, so -196 is expected.
  const LONG left = std::min(second.left + (first.left - from.left), second.right - width);
  const LONG top = std::min(second.top + (first.top - from.top), second.bottom - height);
  EXPECT_EQ(followed.left, left) << "same distance from the left edge, inside the right one";
  EXPECT_EQ(followed.top, top) << "same distance from the top edge, inside the bottom one";
  EXPECT_TRUE(Inside(followed, second));
}

TEST_F(TwoMonitors, FileDialogAndErrorBoxAppearOnTheCoverWindowsMonitor) {
  MoveCoverOntoSecondMonitor();
  HideNotes(ShowNotes());  // the first showing is centred on the desktop; the next follows the cover
  const HWND notes = ShowNotes();
  ASSERT_TRUE(IsOnMonitor(notes, second));

  // The lambda is called on the spot and gives the middle of the button in screen coordinates.
  Click([&] {
    const RECT button = WindowRect(FindWindowExA(notes, nullptr, "Button", "\xF6" "ffnen"));
    return POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  }());
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = FileDialog()) != nullptr; })) << "no file dialog";
  const RECT rect = WindowRect(dialog);
  const LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
  // A dialog of 600 by 400 on a 1920 by 1080 monitor stands 660 from its left edge and 226 from
  // its top.
  EXPECT_EQ(rect.left, second.left + (second.right - second.left - width) / 2) << "half across the monitor";
  EXPECT_EQ(rect.top, second.top + (second.bottom - second.top - height) / 3) << "a third down the monitor";

  Type("fehlt.txt");  // a file that is not there: the open fails
  PressKeys({VK_RETURN});
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(box = FindTopLevelWindow(program->Id(), "#32770", "Zorvandel")); }));
  EXPECT_TRUE(Inside(WindowRect(box), second)) << "the error box is on the active window's monitor";
  PressKeys({VK_RETURN});
  // The handle may already be dead when the box has closed, so either a destroyed or a hidden
  // window will do.
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box) || !IsVisible(box); }));
}
