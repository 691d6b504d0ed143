// Saves the system refuses, each provoked for real: the error, and that nothing was damaged.
#include <gtest/gtest.h>

#include <optional>

#include "CaseName.h"
#include "ExpectError.h"
#include "ScopedTransfer.h"
#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"
#include "storage/FileHandle.h"
#include "storage/StreamErrors.h"

namespace {

// The tests make SaveToFile fail and check the error and what survives it. ExpectRefusedSave
// compares folder, file and memo before and after; it serves the table of files and names that
// cannot be opened for saving, and also the full disk and the replaced write calls, where the
// error comes from writing. The last test catches the errors itself to read the system code in
// them.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
const AnsiString OldContent = "old content\r\n";
const AnsiString NewText = "new text\r\n";

struct Refusal {
  const char* label;
  const char* target;      // inside the test folder; "notes.txt" exists with OldContent
  DWORD attributes = 0;    // given to notes.txt
  // Zero means that there is no holder; the sharing cannot tell, since 0 there is the exclusive
  // holder.
  DWORD holderAccess = 0;  // notes.txt held open by another handle with this access...
  DWORD holderShare = 0;   // ...and this sharing
};

const Refusal RefusalCases[] = {
    {"missing folder", "missing\\notes.txt"},
    {"invalid name", "no|tes.txt"},
    {"folder", "folder"},
    {"read-only file", "notes.txt", FILE_ATTRIBUTE_READONLY},
    {"hidden file", "notes.txt", FILE_ATTRIBUTE_HIDDEN},
    {"system file", "notes.txt", FILE_ATTRIBUTE_SYSTEM},
    {"held for reading, all shared", "notes.txt", 0, GENERIC_READ, ShareAll},
    {"held for writing, all shared", "notes.txt", 0, GENERIC_WRITE, ShareAll},
    {"held exclusively", "notes.txt", 0, GENERIC_READ, 0},
};

// Everything a failed save must leave as it was.
struct Survivors {
  explicit Survivors(const TestFolder& folder, TestMemo& memo)
      : entries(folder.Entries()),
        content(ReadBytes(folder / "notes.txt")),
        attributes(GetFileAttributesA((folder / "notes.txt").c_str())),
        text(memo.Text()) {}
  bool operator==(const Survivors&) const = default;

  // The names reveal a new file or a copy left behind by the failed save, which the content of
  // notes.txt would not show.
  std::vector<AnsiString> entries;
  AnsiString content;
  DWORD attributes;
  AnsiString text;
};

// Tests that need no table row use this fixture through TEST_F; they must not call GetParam, which
// has no value there.
class SaveFailure : public testing::TestWithParam<Refusal> {
 protected:
  void SetUp() override { memo.Put(NewText); }

  // Saves to the target, with notes.txt held open meanwhile when an access is given.
  void ExpectRefusedSave(const TestFolder& folder, const AnsiString& target, const char* className,
                         const char* message, DWORD holderAccess = 0, DWORD holderShare = 0) {
    // Taken before the holder opens the file, because an exclusive holder would keep notes.txt
    // from being read; for the same reason the holder is closed before the second snapshot.
    const Survivors before(folder, memo);
    std::optional<FileHandle> holder;
    if (holderAccess) {
      holder.emplace(CreateFileA((folder / "notes.txt").c_str(), holderAccess, holderShare, nullptr,
                                 OPEN_EXISTING, 0, nullptr));
      ASSERT_TRUE(holder->IsOpen());
    }
    // Counted with the holder already open and compared while it still is, so a difference can
    // only come from the save.
    const DWORD handles = OpenHandleCount();
    ExpectError<EStreamError>([&] { memo.lines.SaveToFile(target); }, className, Format(message, target));
    EXPECT_EQ(OpenHandleCount(), handles);
    holder.reset();
    EXPECT_TRUE(Survivors(folder, memo) == before);
    EXPECT_EQ(memo.changeNotifications, 0);
  }

  TestMemo memo;
};

TEST_P(SaveFailure, RefusesBeforeWritingAndKeepsTheOldFile) {
  const Refusal& refusal = GetParam();
  TestFolder folder;
  WriteBytes(folder / "notes.txt", OldContent);
  CreateDirectoryA((folder / "folder").c_str(), nullptr);
  if (refusal.attributes) {
    // The attribute comes after the content, since a read-only file could no longer be written.
    ASSERT_TRUE(SetFileAttributesA((folder / "notes.txt").c_str(), refusal.attributes));
  }
  ExpectRefusedSave(folder, folder / refusal.target, "EFCreateError", Messages::FileCreateError,
                    refusal.holderAccess, refusal.holderShare);
}

INSTANTIATE_TEST_SUITE_P(Refusals, SaveFailure, testing::ValuesIn(RefusalCases), CaseName());

TEST_F(SaveFailure, FullDiskFailsWithAWriteErrorAndKeepsTheOldFile) {
  const auto disk = SmallDiskFolder("ZORVANDEL_TEST_FULL_DISK");
  if (!disk) GTEST_SKIP() << "no small file system at ZORVANDEL_TEST_FULL_DISK";
  TestFolder folder(*disk);
  WriteBytes(folder / "notes.txt", OldContent);
  // Whole lines of 38 bytes are added until 256 KiB is reached, 6899 of them or 262162 bytes. The
  // small disk must have less room than that, or the save would succeed and the test fail.
  AnsiString text;
  while (text.size() < 256 * 1024) text += "a line that does not fit on the disk\r\n";
  memo.Put(text);
  ExpectRefusedSave(folder, folder / "notes.txt", "EWriteError", Messages::StreamWriteError);
}

// A disk that reports fewer bytes written, or a failed write, cannot be had on demand.
BOOL WINAPI WriteHalf(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written, LPOVERLAPPED overlapped) {
  // For the 10 bytes of NewText this writes 5 and still returns TRUE, so the loss shows only when
  // the written count is compared with the requested one.
  return WriteFile(file, buffer, count / 2, written, overlapped);
}

BOOL WINAPI FailToWrite(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) {
  *written = 0;
  // Set last, so that no other call can replace the code before the caller asks for it; the test
  // of the system codes expects this one.
  SetLastError(ERROR_WRITE_FAULT);
  return FALSE;
}

TEST_F(SaveFailure, ShortOrFailedWriteRaisesAWriteErrorAndKeepsTheOldFile) {
  for (const auto write : {&WriteHalf, &FailToWrite}) {
    TestFolder folder;
    WriteBytes(folder / "notes.txt", OldContent);
    // Every write of the save through the stream is affected, so old bytes could not be put back
    // whole either: the file survives only if the save gives up before changing it.
    const ScopedTransfer transfer({.Write = write});
    ExpectRefusedSave(folder, folder / "notes.txt", "EWriteError", Messages::StreamWriteError);
  }
}

// Each error keeps the system's code of the call that failed, for diagnosis.
TEST_F(SaveFailure, ErrorsCarryTheSystemsCodeOfTheFailedCall) {
  TestFolder folder;
  WriteBytes(folder / "notes.txt", OldContent);
  const auto codeOfSave = [&](const AnsiString& target) -> DWORD {
    try {
      memo.lines.SaveToFile(target);
    } catch (const Exception& error) {
      return error.SystemError;
    }
    // No error was raised; 0 differs from each expected code, so a save that succeeds fails the
    // test.
    return 0;
  };
  EXPECT_EQ(codeOfSave(folder / "missing\\notes.txt"), DWORD{ERROR_PATH_NOT_FOUND});
  {
    // The block closes this handle before the write failure is tried; otherwise that save would
    // stop at the sharing violation and never reach the write.
    const FileHandle holder(
        CreateFileA((folder / "notes.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(codeOfSave(folder / "notes.txt"), DWORD{ERROR_SHARING_VIOLATION});
  }
  const ScopedTransfer transfer({.Write = &FailToWrite});
  EXPECT_EQ(codeOfSave(folder / "notes.txt"), DWORD{ERROR_WRITE_FAULT});
  EXPECT_EQ(ReadBytes(folder / "notes.txt"), OldContent);
}

}  // namespace
