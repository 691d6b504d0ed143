// Saving and loading real files with a real edit control.
#include <gtest/gtest.h>

#include "storage/LineBreaks.h"
#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"

namespace {

using namespace std::string_literals;

// Each test gets its own folder and memo, saves or loads notes.txt, and compares the file's bytes,
// the memo's text and the events it recorded. Change counts and redraw switches add up across
// loads, so a loop that loads clears the ones it checks before each pass. The last test uses no
// file and follows the redraw switches through nested updates.
class MemoFile : public testing::Test {
 protected:
  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
};

TEST_F(MemoFile, SavesTheTextByteForByteToNewAndExistingFiles) {
  for (const AnsiString& text : {"a\r\nb"s, "ends with a line break\r\n"s, ""s, "\xEF\xBB\xBFx\xFC"s}) {
    for (const bool fileExists : {false, true}) {
      // At 29 bytes this is longer than each text, the longest having 24, so a save that did not
      // cut the file would leave a tail.
      if (fileExists) WriteBytes(notes, "an older and longer content\r\n");
      memo.Put(text);
      memo.lines.SaveToFile(notes);
      EXPECT_EQ(ReadBytes(notes), text) << (fileExists ? "replaced: " : "new: ") << text;
      EXPECT_EQ(folder.Entries(), std::vector<AnsiString>{"notes.txt"});
      EXPECT_EQ(memo.Text(), text);
      EXPECT_EQ(memo.changeNotifications, 0);
      DeleteFileA(notes.c_str());
    }
  }
}

TEST_F(MemoFile, SavesAWrappedLineWithoutSoftBreaks) {
  AnsiString line;
  while (line.size() < 3000) line += "word ";
  memo.Put(line);
  // The message counts wrapped lines, so more than 5 for a text without a line break proves that
  // the control wraps it.
  ASSERT_GT(SendMessageA(memo.edit, EM_GETLINECOUNT, 0, 0), 5);
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(ReadBytes(notes), line);
}

TEST_F(MemoFile, LoadsTheFileWithCrLfLineBreaks) {
  // The s suffix keeps all 9 bytes of the NUL case; a plain literal would end at the NUL and leave
  // nothing to cut.
  const struct {
    const char* label;
    AnsiString file;
    AnsiString text;
  } cases[] = {
      {"CR LF", "a\r\nb", "a\r\nb"},
      {"LF only", "a\nb\n", "a\r\nb\r\n"},
      {"NUL cuts the text", "ab\ncd\0ef\n"s, "ab\r\ncd"},
      {"UTF-8 BOM taken as bytes", "\xEF\xBB\xBFx\r\n", "\xEF\xBB\xBFx\r\n"},
      {"empty file", "", ""},
  };
  for (const auto& [label, file, text] : cases) {
    memo.Put("something else");
    memo.changeNotifications = 0;
    memo.recorder.redrawSwitches.clear();
    WriteBytes(notes, file);
    memo.lines.LoadFromFile(notes);
    EXPECT_EQ(memo.Text(), text) << label;
    EXPECT_EQ(memo.changeNotifications, 1) << label;
    EXPECT_EQ(memo.recorder.redrawSwitches, (std::vector<bool>{false, true})) << label;
    EXPECT_EQ(ReadBytes(notes), file) << label;
  }
}

TEST_F(MemoFile, LoadOfTheSameTextLeavesTheMemoAlone) {
  memo.Type("a\r\nb");
  ASSERT_TRUE(memo.CanUndo());
  // Three bytes here and four in the memo are the same text once LF has become CR LF, so only the
  // adjusted text can match.
  WriteBytes(notes, "a\nb");
  memo.lines.LoadFromFile(notes);
  EXPECT_EQ(memo.Text(), "a\r\nb");
  EXPECT_TRUE(memo.CanUndo());
  EXPECT_EQ(memo.recorder.replacements, 0);
  EXPECT_EQ(memo.changeNotifications, 0);
  EXPECT_EQ(memo.recorder.redrawSwitches, (std::vector<bool>{false, true}));
  EXPECT_EQ(memo.PaintsWhilePumping(), 1);
}

// Sentences ended by the line break, up to exactly `size` bytes.
AnsiString LinesOf(std::size_t size, const AnsiString& lineBreak) {
  const AnsiString line = "The quick brown fox jumps over the lazy dog." + lineBreak;
  AnsiString text;
  while (text.size() + line.size() <= size) text += line;
  // Letters fill the space too short for a line: for 65535 bytes with CR LF, 1424 lines of 46
  // bytes make 65504, and 31 letters follow.
  return text + AnsiString(size - text.size(), 'a');
}

// Files longer than the 64 KiB that a load compares at a time, with a line break whose CR ends
// the first 64 KiB: the same text leaves the memo alone, one that differs at its end replaces it.
TEST_F(MemoFile, LoadComparesFilesLongerThanOnePiece) {
  const AnsiString head = LinesOf(65535, "\r\n"), tail = LinesOf(70000, "\n");
  const AnsiString file = head + "\r\n" + tail;
  // The head has CR LF already; the tail's 1555 line breaks make it grow from 70000 to 71555
  // bytes.
  const AnsiString text = head + "\r\n" + AdjustLineBreaks(tail, NoLeadBytes);
  AnsiString endChanged = text;
  // The length stays the same, so neither a check of lengths nor a comparison of the first piece
  // alone would notice the difference.
  endChanged.back() = 'b';
  const struct {
    const char* label;
    AnsiString memoText;
    bool replaced;
  } cases[] = {{"same text", text, false}, {"last byte differs", endChanged, true}};
  for (const auto& [label, memoText, replaced] : cases) {
    memo.Put(memoText);
    memo.changeNotifications = 0;
    memo.recorder.replacements = 0;
    WriteBytes(notes, file);
    memo.lines.LoadFromFile(notes);
    EXPECT_EQ(memo.Text(), text) << label;
    EXPECT_EQ(memo.recorder.replacements, replaced ? 1 : 0) << label;
    EXPECT_EQ(memo.changeNotifications, replaced ? 1 : 0) << label;
  }
}

TEST_F(MemoFile, LoadOfAnEmptyFileIntoAnEmptyMemoReplacesNothing) {
  WriteBytes(notes, "");
  memo.lines.LoadFromFile(notes);
  EXPECT_EQ(memo.recorder.replacements, 0);
  EXPECT_EQ(memo.changeNotifications, 0);
}

TEST_F(MemoFile, UpdatesNestAndRedrawOnlyAtTheOutermostEnd) {
  memo.lines.BeginUpdate();
  memo.lines.BeginUpdate();
  memo.lines.EndUpdate();
  // The inner begin adds no second switch off, and the inner end must not switch redrawing on.
  EXPECT_EQ(memo.recorder.redrawSwitches, std::vector<bool>{false});
  memo.lines.EndUpdate();
  EXPECT_EQ(memo.recorder.redrawSwitches, (std::vector<bool>{false, true}));
}

}  // namespace
