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

// A folder whose name ends in the character 0x95 0x5C, whose trail byte is the backslash's code:
// the folder of a file in it is found whole, so a save there takes the usual route (a new file
// takes the target's place) and removes what an earlier save left, and leaves nothing else.
TEST(SaveInCodePage932, FolderEndingInATrailByteWithTheBackslashCode) {
  ASSERT_EQ(GetACP(), 932u);
  const TestFolder parent;
  const AnsiString folder = parent / "\x95\x5C\\";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << "no double-byte names: is LOCPATH's locale there?";
  const AnsiString notes = folder + "notes.txt";
  EXPECT_EQ(ExtractFilePath(notes), folder);
  WriteBytes(notes, "old");
  WriteBytes(folder + "notes.txt.DEADBEEF.zvtmp", "left by an ended save");
  const std::uint64_t oldFile = FileIndexOf(notes);
  SaveFileSafely(notes, "new text");
  EXPECT_EQ(ReadBytes(notes), "new text");
  EXPECT_NE(FileIndexOf(notes), oldFile);
  SaveFileSafely(folder + "new.txt", "new name");
  EXPECT_EQ(ReadBytes(folder + "new.txt"), "new name");
  EXPECT_EQ(EntriesOf(folder), (std::vector<AnsiString>{"new.txt", "notes.txt"}));
}

}  // namespace
