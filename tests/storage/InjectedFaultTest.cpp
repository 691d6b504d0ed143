// Faults no real file or edit control produces on demand, injected at storage's two seams.
#include <gtest/gtest.h>

#include "ExpectError.h"
#include "ScopedTransfer.h"
#include "TestFolder.h"
#include "TestMemo.h"
#include "storage/StreamErrors.h"

namespace {

class InjectedFaultTest : public testing::Test {
 protected:
  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
};

BOOL WINAPI ReadHalf(HANDLE file, LPVOID buffer, DWORD count, LPDWORD read, LPOVERLAPPED overlapped) {
  return ReadFile(file, buffer, count / 2, read, overlapped);
}

TEST_F(InjectedFaultTest, ShortReadLoadsTheBytesDelivered) {
  WriteBytes(notes, "ab\ncdef");
  const ScopedTransfer transfer({.Read = &ReadHalf});
  memo.lines.LoadFromFile(notes);
  EXPECT_EQ(memo.Text(), "ab\r\n");
}

TEST_F(InjectedFaultTest, RefusedTextRaisesAndLeavesTheMemoAsItWas) {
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

TEST_F(InjectedFaultTest, TextShorterThanAnnouncedIsSavedAsDelivered) {
  memo.Put("abcdef");
  memo.recorder.bytesWithheld = 2;
  EXPECT_EQ(memo.lines.GetTextStr(), "abcd");
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(ReadBytes(notes), "abcd");
}

}  // namespace
