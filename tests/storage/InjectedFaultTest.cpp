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

// A read that delivers fewer bytes than the file's size (it shrank meanwhile) loads what came; a
// read that fails raises the stream read error with the system's code and leaves the memo alone.
TEST_F(InjectedFault, ShortReadLoadsTheBytesDeliveredAndAFailedReadRaises) {
  const struct {
    decltype(&::ReadFile) read;
    const char* text;  // nullptr: the read error
  } cases[] = {{&ReadHalf, "ab\r\n"}, {&FailToRead, nullptr}};
  WriteBytes(notes, "ab\ncdef");
  for (const auto& [read, text] : cases) {
    memo.Put("kept text");
    memo.recorder.redrawSwitches.clear();
    const DWORD handles = OpenHandleCount();
    {
      const ScopedTransfer transfer({.Read = read});
      if (text) {
        memo.lines.LoadFromFile(notes);
      } else {
        try {
          memo.lines.LoadFromFile(notes);
          ADD_FAILURE() << "no read error";
        } catch (const EReadError& error) {
          EXPECT_EQ(error.Message, Messages::StreamReadError);
          EXPECT_EQ(error.SystemError, DWORD{ERROR_READ_FAULT});
        }
      }
    }
    EXPECT_EQ(memo.Text(), text ? text : "kept text");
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
