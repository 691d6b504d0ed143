// The program on screens of 120, 144 and 192 pixels per inch: Wine takes the density from the
// registry when a program starts, so each case sets it before starting Zorvandel.exe and puts the
// old value back afterwards.
#include <algorithm>

#include "tests/fixtures/ZorvandelFixture.h"
#include "tests/support/PaintCheck.h"
#include "tests/support/Screenshots.h"

using namespace driver;

namespace {

// Sizes worked out by hand from the 96-dpi design: the cover window 734x375, the notes dialog
// 196x89, its buttons 75x25 at (8,16) and (96,16), the memo font 24 pixels high; each times
// dpi/96, rounded toward zero.
struct Density {
  const char* label;
  DWORD dpi;
  SIZE cover;
  POINT coverAt;  // centred on the 1280x1024 desktop, never left of or above it
  SIZE notes;
  SIZE button;
  int memoFont;
};

const Density Densities[] = {
    {"dpi120", 120, {917, 468}, {181, 278}, {245, 111}, {93, 31}, 30},
    {"dpi144", 144, {1101, 562}, {89, 231}, {294, 133}, {112, 37}, 36},
    {"dpi192", 192, {1468, 750}, {0, 137}, {392, 178}, {150, 50}, 48},
};

SIZE SizeOf(const RECT& r) { return {r.right - r.left, r.bottom - r.top}; }

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The distance between the tops of the memo's first two lines.
int MemoLineHeight(HWND memo) {
  SendMessageA(memo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("A\r\nB"));
  const LRESULT first = SendMessageA(memo, EM_POSFROMCHAR, 0, 0);
  const LRESULT second = SendMessageA(memo, EM_POSFROMCHAR, 3, 0);
  return static_cast<short>(HIWORD(second)) - static_cast<short>(HIWORD(first));
}

class Scaling : public ZorvandelTest, public ::testing::WithParamInterface<Density> {
 protected:
  RegistrySetting density{"Control Panel\\Desktop", "LogPixels", GetParam().dpi};  // before SetUp starts the program
};

struct DensityName {
  std::string operator()(const ::testing::TestParamInfo<Density>& info) const { return info.param.label; }
};
}  // namespace

TEST_P(Scaling, CoverWindowAndMemoFontScaleAndTheMemoFillsTheWindowInItsColour) {
  const Density& d = GetParam();
  const RECT rect = WindowRect(cover);
  // Where the design is wider than the screen, the system makes the window as wide as the screen
  // and its frame.
  EXPECT_LE(SizeOf(rect).cx, d.cover.cx);
  EXPECT_GE(SizeOf(rect).cx, std::min(d.cover.cx, LONG{1280}));
  EXPECT_EQ(SizeOf(rect).cy, d.cover.cy);
  EXPECT_EQ(rect.left, d.coverAt.x);
  EXPECT_EQ(rect.top, d.coverAt.y);

  const RECT client = ClientRectOnScreen(cover);
  const RECT memoRect = WindowRect(memo);
  EXPECT_TRUE(EqualRect(&client, &memoRect)) << "the memo does not cover the client area";
  // A line is at least as high as the font's characters, and less than half again as high.
  const int lineHeight = MemoLineHeight(memo);
  EXPECT_GE(lineHeight, d.memoFont);
  EXPECT_LT(lineHeight, d.memoFont * 3 / 2);

  const auto pixels = ReadXScreen({client.right - 40, client.bottom - 40, client.right - 10, client.bottom - 10});
  ASSERT_TRUE(pixels.has_value());
  EXPECT_EQ(pixels->ShareOf(LightBlue), 1.0) << "the memo's corner is not light blue";
}

TEST_P(Scaling, NotesDialogAndItsButtonsScaleAndTheButtonsLieInsideItsClientArea) {
  const Density& d = GetParam();
  const HWND notes = ShowNotes();
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(SizeOf(WindowRect(notes)).cx, d.notes.cx);
  EXPECT_EQ(SizeOf(WindowRect(notes)).cy, d.notes.cy);

  const RECT client = ClientRectOnScreen(notes);
  RECT previous{};
  for (const char* caption : {"speichern", "\xF6" "ffnen"}) {
    SCOPED_TRACE(caption);
    const HWND button = FindWindowExA(notes, nullptr, "Button", caption);
    ASSERT_NE(button, nullptr);
    const RECT rect = WindowRect(button);
    EXPECT_EQ(SizeOf(rect).cx, d.button.cx);
    EXPECT_EQ(SizeOf(rect).cy, d.button.cy);
    EXPECT_TRUE(Inside(rect, client)) << "clipped by the dialog's client area";
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &rect, &previous)) << "the buttons overlap";
    previous = rect;
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, Scaling, ::testing::ValuesIn(Densities), DensityName());

// The README's pictures at 192 pixels per inch, beside those at 96 that OnScreen takes.
class DensityScreenshots : public Scaling {};

TEST_P(DensityScreenshots, CoverWindowAndNotesDialog) {
  Type("Gr\xF6\xDF" "e ver\xE4ndern, Notizen \xF6" "ffnen und sp\xE4ter speichern.");
  const HWND notes = ShowNotes();
  ASSERT_NE(notes, nullptr);
  MoveMouse({0, 0});
  ASSERT_TRUE(PaintedOnScreen(notes, GetSysColor(COLOR_BTNFACE), 0.5, GetSysColor(COLOR_BTNTEXT)));
  SaveScreenshotAs("notes-dialog-192dpi.png");
}

INSTANTIATE_TEST_SUITE_P(HighDensity, DensityScreenshots, ::testing::Values(Densities[2]), DensityName());
