// Saving and loading real files with a real edit control.
#include <gtest/gtest.h>

#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"

namespace {

using namespace std::string_literals;

class MemoFileTest : public testing::Test {
 protected:
  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
};

TEST_F(MemoFileTest, SavesTheTextByteForByteToNewAndExistingFiles) {
  for (const AnsiString& text : {"a\r\nb"s, "ends with a line break\r\n"s, ""s, "\xEF\xBB\xBFx\xFC"s}) {
    for (const bool fileExists : {false, true}) {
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

TEST_F(MemoFileTest, SavesAWrappedLineWithoutSoftBreaks) {
  AnsiString line;
  while (line.size() < 3000) line += "word ";
  memo.Put(line);
  ASSERT_GT(SendMessageA(memo.edit, EM_GETLINECOUNT, 0, 0), 5);
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(ReadBytes(notes), line);
}

TEST_F(MemoFileTest, LoadsTheFileWithCrLfLineBreaks) {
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

TEST_F(MemoFileTest, LoadOfTheSameTextLeavesTheMemoAlone) {
  memo.Type("a\r\nb");
  ASSERT_TRUE(memo.CanUndo());
  WriteBytes(notes, "a\nb");
  memo.lines.LoadFromFile(notes);
  EXPECT_EQ(memo.Text(), "a\r\nb");
  EXPECT_TRUE(memo.CanUndo());
  EXPECT_EQ(memo.recorder.replacements, 0);
  EXPECT_EQ(memo.changeNotifications, 0);
  EXPECT_EQ(memo.recorder.redrawSwitches, (std::vector<bool>{false, true}));
  EXPECT_EQ(memo.PaintsWhilePumping(), 1);
}

TEST_F(MemoFileTest, LoadOfAnEmptyFileIntoAnEmptyMemoReplacesNothing) {
  WriteBytes(notes, "");
  memo.lines.LoadFromFile(notes);
  EXPECT_EQ(memo.recorder.replacements, 0);
  EXPECT_EQ(memo.changeNotifications, 0);
}

TEST_F(MemoFileTest, UpdatesNestAndRedrawOnlyAtTheOutermostEnd) {
  memo.lines.BeginUpdate();
  memo.lines.BeginUpdate();
  memo.lines.EndUpdate();
  EXPECT_EQ(memo.recorder.redrawSwitches, std::vector<bool>{false});
  memo.lines.EndUpdate();
  EXPECT_EQ(memo.recorder.redrawSwitches, (std::vector<bool>{false, true}));
}

}  // namespace
