// A window moved onto a monitor of another density: the system proposes a rectangle with
// WM_DPICHANGED, and the window takes it, with its fonts and controls made for the new density.
#include <gtest/gtest.h>

#include "tests/fixtures/InProcessProgram.h"

namespace {
using DensityChange = InProcessProgram;

// The window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child) {
  RECT rect = WindowRect(child);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void ChangeDpi(HWND window, UINT dpi, RECT proposed) {
  SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&proposed));
}

::testing::AssertionResult HasRect(HWND window, const RECT& expected, const RECT& actual) {
  if (EqualRect(&expected, &actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window << " at " << actual.left << "," << actual.top << "," << actual.right
                                       << "," << actual.bottom << " instead of " << expected.left << ","
                                       << expected.top << "," << expected.right << "," << expected.bottom;
}

// The design sizes (buttons 75x25 at (8,16) and (96,16), fonts 11 and 24 pixels high) times
// dpi/96, rounded toward zero; the last row goes back to 96.
struct Step {
  UINT dpi;
  RECT coverProposed, notesProposed;
  int memoFont, buttonFont;
  RECT saveButton, openButton;
};

const Step Steps[] = {
    {144, {100, 50, 1201, 612}, {300, 200, 594, 333}, -36, -16, {12, 24, 124, 61}, {144, 24, 256, 61}},
    {192, {0, 0, 1100, 700}, {10, 20, 402, 198}, -48, -22, {16, 32, 166, 82}, {192, 32, 342, 82}},
    {120, {5, 5, 922, 473}, {40, 60, 285, 171}, -30, -13, {10, 20, 103, 51}, {120, 20, 213, 51}},
    {96, {575, 433, 1309, 808}, {55, 148, 251, 237}, -24, -11, {8, 16, 83, 41}, {96, 16, 171, 41}},
};
}  // namespace

TEST_F(DensityChange, WindowsTakeTheProposedRectangleAndScaleTheirFontsAndControls) {
  const HWND save = Form2->BitBtn1->Handle();
  const HWND open = Form2->BitBtn2->Handle();
  for (const Step& step : Steps) {
    SCOPED_TRACE(step.dpi);
    ChangeDpi(CoverWindow(), step.dpi, step.coverProposed);
    EXPECT_TRUE(HasRect(CoverWindow(), step.coverProposed, WindowRect(CoverWindow())));
    EXPECT_EQ(FontOf(MemoWindow()).lfHeight, step.memoFont);
    RECT client;
    GetClientRect(CoverWindow(), &client);
    EXPECT_TRUE(HasRect(MemoWindow(), client, RectInParent(MemoWindow()))) << "the memo does not fill the window";

    ChangeDpi(NotesDialog(), step.dpi, step.notesProposed);
    EXPECT_TRUE(HasRect(NotesDialog(), step.notesProposed, WindowRect(NotesDialog())));
    EXPECT_TRUE(HasRect(save, step.saveButton, RectInParent(save)));
    EXPECT_TRUE(HasRect(open, step.openButton, RectInParent(open)));
    EXPECT_EQ(FontOf(save).lfHeight, step.buttonFont);
    EXPECT_EQ(FontOf(open).lfHeight, step.buttonFont);
  }
}

// The buttons paint with the form's font: the old one stays alive until each button has taken
// the new one, so no message in between finds a button with a deleted font.
TEST_F(DensityChange, EveryButtonHoldsALiveFontThroughoutTheChange) {
  static WNDPROC buttonProcedure;
  static int messages, deadFonts;
  messages = deadFonts = 0;
  const HWND open = Form2->BitBtn2->Handle();
  buttonProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      open, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message != WM_GETFONT) {
          ++messages;
          const auto font = reinterpret_cast<HGDIOBJ>(CallWindowProcA(buttonProcedure, window, WM_GETFONT, 0, 0));
          if (GetObjectType(font) != OBJ_FONT) ++deadFonts;
        }
        return CallWindowProcA(buttonProcedure, window, message, w, l);
      })));
  ChangeDpi(NotesDialog(), 192, {10, 20, 402, 198});
  SetWindowLongPtrA(open, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProcedure));
  EXPECT_GT(messages, 0);
  EXPECT_EQ(deadFonts, 0);
}
