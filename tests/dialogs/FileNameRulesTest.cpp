// The pure rules behind the file dialogs: folder of a name, initial-folder trimming, the filter
// list and the name buffer handed to the platform, and where the dialog is placed.
#include <gtest/gtest.h>

#include "vcl/FileNameBuffer.h"
#include "vcl/FilterList.h"
#include "vcl/OpenDialog.h"
#include "rtl/FileNames.h"
#include "tests/fixtures/CodePage932LeadBytes.h"
#include "vcl/Placement.h"

namespace {
using namespace std::string_literals;

// Shared by the ExtractFilePath and InitialDir cases: `name` is the input and `folder` the
// expected result, which for InitialDir is the trimmed directory.
struct PathCase {
  const char* name;
  const char* folder;
};

TEST(ExtractFilePath, KeepsEverythingUpToTheLastBackslashOrColon) {
  const PathCase cases[] = {
      {"C:\\Werkzeuge\\Zorvandel.exe", "C:\\Werkzeuge\\"},
      {"C:\\Zorvandel.exe", "C:\\"},
      {"\\\\server\\share\\dir\\Zorvandel.exe", "\\\\server\\share\\dir\\"},
      {"C:Zorvandel.exe", "C:"},
      {"C:\\a:b", "C:\\a:"},
      {"C:\\Werkzeuge\\", "C:\\Werkzeuge\\"},
      {"Zorvandel.exe", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractFilePath(c.name, NoLeadBytes), c.folder) << c.name;
}

// "\x95\x5C" is one character of code page 932 whose trail byte is the backslash's code.
TEST(ExtractFilePath, TrailByteWithTheBackslashCodeIsNoDelimiter) {
  // With the code page's lead bytes, \x95 takes the \x5C after it as its trail byte, so the last
  // delimiter is the backslash behind "a". With NoLeadBytes the same \x5C counts as a delimiter,
  // and the result keeps a lone \x95 before it.
  EXPECT_EQ(ExtractFilePath("C:\\a\\\x95\x5C.exe", CodePage932LeadBytes()), "C:\\a\\");
  EXPECT_EQ(ExtractFilePath("C:\\a\\\x95\x5C.exe", NoLeadBytes), "C:\\a\\\x95\\");
}

TEST(InitialDir, DropsTheTrailingBackslashExceptFromARootOrALoneOne) {
  const PathCase cases[] = {
      {"C:\\", "C:\\"},
      {"C:\\Werkzeuge\\", "C:\\Werkzeuge"},
      {"C:\\Werkzeuge\\Neu\\", "C:\\Werkzeuge\\Neu"},
      {"\\\\server\\share\\dir\\", "\\\\server\\share\\dir"},
      {"\\", "\\"},
      {"", ""},
      {"C:", "C:"},
      {"C:\\Werkzeuge", "C:\\Werkzeuge"},
      {"C:\\Werkzeuge\\\\", "C:\\Werkzeuge\\"},  // only one character goes
  };
  for (const auto& c : cases) {
    // A fresh dialog for each case, so no directory carries over. It is never executed: the
    // trimming must already show when the property is read back.
    TOpenDialog dialog(nullptr);
    dialog.InitialDir = c.name;
    EXPECT_EQ(static_cast<const AnsiString&>(dialog.InitialDir), c.folder) << c.name;
  }
}

TEST(FilterList, EveryBarBecomesNulAndASecondNulEndsTheList) {
  // c_str() adds the terminator that the platform reads as the final NUL.
  EXPECT_EQ(FilterList("Notizen| *.txt"), "Notizen\0 *.txt\0"s);
  // "Notizen" is 7 characters and " *.txt" 6; with a NUL after each that makes 15, and the
  // terminator of c_str() is the 16th.
  EXPECT_EQ(FilterList("Notizen| *.txt").size() + 1, 16u);
  EXPECT_EQ(FilterList("A|*.a|B|*.b;*.c"), "A\0*.a\0B\0*.b;*.c\0"s);
}

TEST(FileNameBuffer, HoldsTheNameCutAtMaxPathCharacters) {
  EXPECT_STREQ(TFileNameBuffer("C:\\notiz.txt").Text, "C:\\notiz.txt");
  EXPECT_STREQ(TFileNameBuffer("").Text, "");
  // A name of exactly MAX_PATH characters must survive whole, so the buffer needs room for a
  // terminator beyond them. Three characters more are cut off again.
  const AnsiString fits(MAX_PATH, 'a');
  EXPECT_EQ(TFileNameBuffer(fits).Text, fits);
  EXPECT_EQ(TFileNameBuffer(fits + "bcd").Text, fits);
}

struct PlacementCase {
  const char* label;
  RECT monitor;
  SIZE dialog;
  TPoint expected;
};

// The offset is rounded toward zero before the monitor's origin is added. On the primary monitor
// (1280 - 565) / 2 gives 357 and (1024 - 359) / 3 gives 221. An oversized dialog gets a negative
// offset: (800 - 1001) / 2 gives -100, where rounding down would give -101.
TEST(FileDialogPosition, CentresAcrossWithAThirdOfTheFreeHeightAbove) {
  const PlacementCase cases[] = {
      {"primary", {0, 0, 1280, 1024}, {565, 359}, {357, 221}},
      {"right of primary", {1280, 0, 3200, 1080}, {600, 400}, {1280 + 660, 226}},
      {"left of and above primary", {-1920, -1080, 0, 0}, {600, 400}, {-1920 + 660, -1080 + 226}},
      {"odd free space rounds toward zero", {-1001, -601, 0, 0}, {500, 300}, {-1001 + 250, -601 + 100}},
      {"dialog wider and higher than the monitor", {0, 0, 800, 600}, {1001, 905}, {-100, -101}},
      {"same on a monitor to the left", {-800, -600, 0, 0}, {1001, 905}, {-900, -701}},
  };
  for (const auto& c : cases) {
    const TPoint at = FileDialogPosition(c.monitor, c.dialog);
    EXPECT_EQ(at.X, c.expected.X) << c.label;
    EXPECT_EQ(at.Y, c.expected.Y) << c.label;
  }
}
}  // namespace
