// Faults no real file or edit control produces on demand, injected at storage's two seams.
#include <gtest/gtest.h>

#include "ExpectError.h"
#include "ScopedTransfer.h"
#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"
#include "storage/StreamErrors.h"

namespace {

class InjectedFault : public testing::Test {
 protected:
  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
};

BOOL WINAPI ReadHalf(HANDLE file, LPVOID buffer, DWORD count, LPDWORD read, LPOVERLAPPED overlapped) {
  return ReadFile(file, buffer, count / 2, read, overlapped);
}

BOOL WINAPI FailToRead(HANDLE, LPVOID, DWORD, LPDWORD read, LPOVERLAPPED) {
  *read = 0;
  SetLastError(ERROR_READ_FAULT);
  return FALSE;
}

// No read error exists on the load road: what was delivered is the text.
TEST_F(InjectedFault, ShortOrFailedReadLoadsTheBytesDelivered) {
  const struct {
    decltype(&::ReadFile) read;
    AnsiString text;
  } cases[] = {{&ReadHalf, "ab\r\n"}, {&FailToRead, ""}};
  WriteBytes(notes, "ab\ncdef");
  for (const auto& [read, text] : cases) {
    memo.Put("kept text");
    memo.recorder.redrawSwitches.clear();
    const DWORD handles = OpenHandleCount();
    {
      const ScopedTransfer transfer({.Read = read});
      memo.lines.LoadFromFile(notes);
    }
    EXPECT_EQ(memo.Text(), text);
    EXPECT_EQ(OpenHandleCount(), handles);
    EXPECT_EQ(memo.recorder.redrawSwitches, (std::vector<bool>{false, true}));
    EXPECT_EQ(ReadBytes(notes), "ab\ncdef");
  }
}

TEST_F(InjectedFault, RefusedTextRaisesAndLeavesTheMemoAsItWas) {
  memo.Put("kept text");
  WriteBytes(notes, "file text");
  memo.recorder.refuseReplacement = true;
  const DWORD handles = OpenHandleCount();
  ExpectError<EInvalidOperation>([&] { memo.lines.LoadFromFile(notes); }, "EInvalidOperation",
                                 Messages::MemoCapacityExceeded);
  EXPECT_EQ(OpenHandleCount(), handles);
  EXPECT_EQ(memo.Text(), "kept text");
  EXPECT_EQ(memo.changeNotifications, 0);
  EXPECT_EQ(memo.recorder.redrawSwitches, (std::vector<bool>{false, true}));
}

TEST_F(InjectedFault, TextShorterThanAnnouncedIsSavedAsDelivered) {
  memo.Put("abcdef");
  memo.recorder.bytesWithheld = 2;
  EXPECT_EQ(memo.lines.GetTextStr(), "abcd");
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(ReadBytes(notes), "abcd");
}

// What the memo delivers counts as its text only when it is all it announced.
TEST_F(InjectedFault, LoadReplacesATextShorterThanAnnouncedThoughTheDeliveredPartMatches) {
  memo.Put("abcdef");
  memo.recorder.bytesWithheld = 2;
  WriteBytes(notes, "abcd");
  memo.lines.LoadFromFile(notes);
  EXPECT_EQ(memo.recorder.replacements, 1);
  EXPECT_EQ(memo.Text(), "abcd");
}

}  // namespace
