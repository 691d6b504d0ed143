// Loads the system refuses, each provoked for real: the error, and that the memo stayed as it was.
#include <gtest/gtest.h>

#include <optional>

#include "CaseName.h"
#include "ExpectError.h"
#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"
#include "storage/FileHandle.h"
#include "storage/StreamErrors.h"

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct Refusal {
  const char* label;
  const char* target;      // inside the test folder; "notes.txt" exists
  const char* message;
  DWORD holderAccess = 0;  // notes.txt held open by another handle with this access...
  DWORD holderShare = 0;   // ...and this sharing
  bool twoGiB = false;     // notes.txt is 2 GiB long (sparse)
};

const Refusal RefusalCases[] = {
    {"missing file", "missing.txt", Messages::FileOpenError},
    {"invalid name", "no|tes.txt", Messages::FileOpenError},
    {"held for writing", "notes.txt", Messages::FileOpenError, GENERIC_WRITE, ShareAll},
    {"held without read sharing", "notes.txt", Messages::FileOpenError, GENERIC_READ,
     FILE_SHARE_WRITE | FILE_SHARE_DELETE},
    {"2 GiB file", "notes.txt", Messages::FileTooLarge, 0, 0, true},
};

void MakeTwoGiBLong(const AnsiString& fileName) {
  const FileHandle file(CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  LARGE_INTEGER size;
  size.QuadPart = std::int64_t{1} << 31;
  ASSERT_TRUE(SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(file.Get()));
}

class LoadFailure : public testing::TestWithParam<Refusal> {};

TEST_P(LoadFailure, RaisesAndLeavesTheMemoAsItWas) {
  const Refusal& refusal = GetParam();
  TestFolder folder;
  TestMemo memo;
  memo.Put("kept text");
  WriteBytes(folder / "notes.txt", "file text");
  if (refusal.twoGiB) MakeTwoGiBLong(folder / "notes.txt");
  std::optional<FileHandle> holder;
  if (refusal.holderAccess) {
    holder.emplace(CreateFileA((folder / "notes.txt").c_str(), refusal.holderAccess, refusal.holderShare, nullptr,
                               OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder->IsOpen());
  }
  const AnsiString target = folder / refusal.target;
  const DWORD handles = OpenHandleCount();

  ExpectError<EStreamError>([&] { memo.lines.LoadFromFile(target); }, "EFOpenError",
                            Format(refusal.message, target));

  EXPECT_EQ(OpenHandleCount(), handles);
  EXPECT_EQ(memo.Text(), "kept text");
  EXPECT_EQ(memo.recorder.replacements, 0);
  EXPECT_EQ(memo.changeNotifications, 0);
  // Redrawing is switched off only once the file is open, and always back on.
  const std::vector<bool> redrawSwitches = refusal.twoGiB ? std::vector<bool>{false, true} : std::vector<bool>{};
  EXPECT_EQ(memo.recorder.redrawSwitches, redrawSwitches);
}

INSTANTIATE_TEST_SUITE_P(Refusals, LoadFailure, testing::ValuesIn(RefusalCases), CaseName());

}  // namespace
