// Memory running out at each step of a load and a save that needs a large block: the error, and
// that the memo and the file stay as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "CaseName.h"
#include "ExpectError.h"
#include "FailingAllocation.h"
#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"

namespace {

// 64 KiB of lines ended by LF alone, so that a load makes an adjusted copy.
AnsiString FileWithLfLines() {
  AnsiString bytes;
  while (bytes.size() < 64 * 1024) bytes += AnsiString(63, 'f') + "\n";
  return bytes;
}

const AnsiString FileBytes = FileWithLfLines();
const AnsiString AdjustedText = [] {
  AnsiString adjusted;
  for (const char byte : FileBytes) adjusted += byte == '\n' ? AnsiString("\r\n") : AnsiString(1, byte);
  return adjusted;
}();
constexpr std::size_t LargeBlock = 60 * 1024;  // the file, its copies and the memo text; nothing else

struct Step {
  const char* label;
  bool load;       // else save
  int ordinal;     // which large block fails
};

const Step StepCases[] = {
    {"load, the memo text for the comparison", true, 1},
    {"load, the file's bytes", true, 2},
    {"load, the adjusted text", true, 3},
    {"save, fetching the memo text", false, 1},
};

class OutOfMemory : public testing::TestWithParam<Step> {};

TEST_P(OutOfMemory, RaisesAndLeavesMemoAndFileAsTheyWere) {
  const Step& step = GetParam();
  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
  WriteBytes(notes, FileBytes);
  // As long as the adjusted text, so that a load fetches the memo text to compare; in short
  // lines, which the edit control lays out fast.
  AnsiString memoText = AdjustedText;
  std::replace(memoText.begin(), memoText.end(), 'f', 'm');
  memo.Put(memoText);
  const std::vector<AnsiString> entries = folder.Entries();
  const DWORD handles = OpenHandleCount();
  {
    const FailingAllocation failing(LargeBlock, step.ordinal);
    ExpectError<EHeapException>(
        [&] { step.load ? memo.lines.LoadFromFile(notes) : memo.lines.SaveToFile(notes); }, "EOutOfMemory",
        Messages::OutOfMemory);
    EXPECT_TRUE(failing.Happened());
  }
  EXPECT_EQ(OpenHandleCount(), handles);
  EXPECT_EQ(memo.Text(), memoText);
  EXPECT_EQ(memo.recorder.replacements, 0);
  EXPECT_EQ(memo.changeNotifications, 0);
  EXPECT_EQ(memo.recorder.redrawSwitches, (step.load ? std::vector<bool>{false, true} : std::vector<bool>{}));
  EXPECT_EQ(ReadBytes(notes), FileBytes);
  EXPECT_EQ(folder.Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Steps, OutOfMemory, testing::ValuesIn(StepCases), CaseName());

// No memory to hold the old text, which a plain write does not need: the file is written as a
// plain write would, without a copy beside it.
TEST(OutOfMemoryForTheOldText, SaveWritesAsAPlainWriteWould) {
  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
  WriteBytes(notes, FileBytes);
  memo.Put(AdjustedText);
  {
    const FailingAllocation failing(LargeBlock, 2);
    memo.lines.SaveToFile(notes);
    EXPECT_TRUE(failing.Happened());
  }
  EXPECT_EQ(ReadBytes(notes), AdjustedText);
  EXPECT_EQ(folder.Entries(), std::vector<AnsiString>{"notes.txt"});
}

}  // namespace
