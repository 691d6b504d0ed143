// What other programs may do with the file while it is saved or loaded (Wine enforces sharing
// between handles of one process as between programs).
#include <gtest/gtest.h>

#include "tests/fixtures/TestFolder.h"
#include "ScopedTransfer.h"
#include "TestMemo.h"
#include "storage/FileHandle.h"

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool CanOpen(const AnsiString& fileName, DWORD access, DWORD share) {
  return FileHandle(CreateFileA(fileName.c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr)).IsOpen();
}

class Sharing : public testing::Test {
 protected:
  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
};

TEST_F(Sharing, LoadSucceedsBesideAReaderThatSharesReading) {
  WriteBytes(notes, "text");
  const FileHandle reader(CreateFileA(notes.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(reader.IsOpen());
  memo.lines.LoadFromFile(notes);
  EXPECT_EQ(memo.Text(), "text");
}

TEST_F(Sharing, DuringALoadOthersMayOnlyRead) {
  WriteBytes(notes, "text");
  bool checked = false;
  memo.recorder.onReplace = [&] {
    EXPECT_TRUE(CanOpen(notes, GENERIC_READ, ShareAll));
    EXPECT_FALSE(CanOpen(notes, GENERIC_WRITE, ShareAll));
    EXPECT_FALSE(CanOpen(notes, GENERIC_READ, FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    checked = true;
  };
  memo.lines.LoadFromFile(notes);
  EXPECT_TRUE(checked);
}

// Looks at the folder from inside the one write of a save, through the file-transfer seam.
TestFolder* savedFolder = nullptr;
bool openedDuringSave = true;

BOOL WINAPI WriteAfterTryingToOpenEveryFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written,
                                            LPOVERLAPPED overlapped) {
  const auto entries = savedFolder->Entries();
  openedDuringSave = entries.size() != 2;  // the file and the save's copy of its old text
  for (const AnsiString& name : entries) {
    openedDuringSave = openedDuringSave || CanOpen(*savedFolder / name, GENERIC_READ, ShareAll);
  }
  return WriteFile(file, buffer, count, written, overlapped);
}

TEST_F(Sharing, DuringASaveNoOneCanOpenTheFiles) {
  WriteBytes(notes, "old");
  memo.Put("new");
  savedFolder = &folder;
  {
    const ScopedTransfer transfer({.Write = &WriteAfterTryingToOpenEveryFile});
    memo.lines.SaveToFile(notes);
  }
  EXPECT_FALSE(openedDuringSave);
  EXPECT_EQ(ReadBytes(notes), "new");
}

}  // namespace
