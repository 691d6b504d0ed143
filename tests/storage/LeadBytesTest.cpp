// Runs with the Japanese ANSI code page (932): Wine takes it from LC_ALL=ja_JP.UTF-8, and spells
// double-byte file names under the locale that LOCPATH leads to.
#include <gtest/gtest.h>
#include <windows.h>

#include "rtl/FileNames.h"
#include "storage/FileText.h"
#include "storage/SafeSave.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/storage/LineBreakCases.h"

namespace {

TEST(SystemLeadBytes, AreThoseOfCodePage932) {
  ASSERT_EQ(GetACP(), 932u);
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(SystemLeadBytes()[byte], IsDBCSLeadByte(static_cast<BYTE>(byte)) != 0) << byte;
  }
  EXPECT_TRUE(SystemLeadBytes()[0x81]);
  EXPECT_FALSE(SystemLeadBytes()['\r']);
}

TEST(AdjustLineBreaks, LeavesTheByteBehindALeadByteAlone) {
  ASSERT_EQ(GetACP(), 932u);
  for (const auto& [label, input, expected] : DoubleByteCases) EXPECT_EQ(AdjustLineBreaks(input), expected) << label;
}

// A file whose own name ends in the character 0x95 0x5C, whose trail byte is the backslash's code:
// it is a file in its folder, not a folder, to the rules on names and to the save, which writes
// it, makes a new one of such a name, and leaves nothing else.
TEST(SaveInCodePage932, FileNameEndingInATrailByteWithTheBackslashCode) {
  ASSERT_EQ(GetACP(), 932u);
  const TestFolder folder;
  const AnsiString notes = folder / "notes\x95\x5C", fresh = folder / "new\x95\x5C";
  EXPECT_EQ(ExtractFilePath(notes), folder / "");
  EXPECT_FALSE(EndsWithBackslash(notes));
  WriteBytes(notes, "old");
  ASSERT_EQ(folder.Entries(), std::vector<AnsiString>{"notes\x95\x5C"}) << "no double-byte names: is LOCPATH's locale there?";
  SaveFileSafely(notes, "new text");
  EXPECT_EQ(ReadBytes(notes), "new text");
  SaveFileSafely(fresh, "new name");
  EXPECT_EQ(ReadBytes(fresh), "new name");
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"new\x95\x5C", "notes\x95\x5C"}));
}

}  // namespace
