// What a save keeps besides the content, each case made for real: links, modes and owners (under
// Wine the Unix ones), long names, folders that take no new file, a disk with little room.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "DiskSetups.h"
#include "ExpectError.h"
#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"
#include "UnixShell.h"
#include "storage/FileHandle.h"
#include "rtl/FileNames.h"
#include "storage/StreamErrors.h"

namespace {

const AnsiString OldContent = "old content\r\n";
const AnsiString NewText = "new text, a little longer\r\n";

// The system's identity of a file: the same after a save means the very file was rewritten.
std::uint64_t FileIndexOf(const AnsiString& fileName) {
  const FileHandle file(CreateFileA(fileName.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  EXPECT_TRUE(GetFileInformationByHandle(file.Get(), &info)) << fileName;
  return (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
}

class SafeSaveTest : public testing::Test {
 protected:
  void SetUp() override { memo.Put(NewText); }

  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
};

TEST_F(SafeSaveTest, SymbolicLinkStaysAndItsTargetGetsTheText) {
  CreateDirectoryA((folder / "elsewhere").c_str(), nullptr);
  const AnsiString target = folder / "elsewhere\\target.txt";
  WriteBytes(target, OldContent);
  RunUnixShell("ln -s " + UnixPath(target) + " " + UnixPath(notes));
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(RunUnixShell("test -L " + UnixPath(notes) + " && echo link"), "link");
  EXPECT_EQ(ReadBytes(target), NewText);
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"elsewhere", "notes.txt"}));
  // Wine cannot delete a link whose target is gone, so it goes first.
  RunUnixShell("rm " + UnixPath(notes));
}

TEST_F(SafeSaveTest, HardLinkedFileIsRewrittenSoEveryNameHasTheText) {
  WriteBytes(notes, OldContent);
  ASSERT_TRUE(CreateHardLinkA((folder / "other name.txt").c_str(), notes.c_str(), nullptr));
  const std::uint64_t file = FileIndexOf(notes);
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(ReadBytes(folder / "other name.txt"), NewText);
  EXPECT_EQ(FileIndexOf(notes), file);
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"notes.txt", "other name.txt"}));
}

// Modes and owners as `stat` shows them; a new file would be 644 and owned by the test's user.
// (Group permissions do not show through Wine's security descriptors: a 664 file comes back 644.)
TEST_F(SafeSaveTest, ModeAndOwnerStay) {
  WriteBytes(notes, OldContent);
  for (const char* modeAndOwner : {"600 nobody", "600 root", "640 root", "644 nobody", "644 root"}) {
    const AnsiString mode(modeAndOwner, 3), owner(modeAndOwner + 4);
    RunUnixShell("chmod " + mode + " " + UnixPath(notes) + " && chown " + owner + " " + UnixPath(notes));
    ASSERT_EQ(RunUnixShell("stat -c '%a %U' " + UnixPath(notes)), modeAndOwner);
    memo.Put(NewText + modeAndOwner);
    memo.lines.SaveToFile(notes);
    EXPECT_EQ(RunUnixShell("stat -c '%a %U' " + UnixPath(notes)), modeAndOwner);
    EXPECT_EQ(ReadBytes(notes), NewText + modeAndOwner);
    EXPECT_EQ(folder.Entries(), std::vector<AnsiString>{"notes.txt"}) << modeAndOwner;
  }
}

TEST_F(SafeSaveTest, LongNamesAreSavedNewAndOverExisting) {
  for (const std::size_t length : {250, 255, 259}) {
    const AnsiString name = NameOfLength(folder, length);
    ASSERT_EQ(name.size(), length);
    for (const AnsiString& text : {AnsiString("first"), NewText}) {
      memo.Put(text);
      memo.lines.SaveToFile(name);
      EXPECT_EQ(ReadBytes(name), text) << length;
    }
    EXPECT_EQ(EntriesOf(ExtractFilePath(name)), std::vector<AnsiString>{"n.txt"}) << length;
  }
}

// Takes every free inode of the folder's disk with empty files.
void FillInodes(const TestFolder& folder) {
  for (int count = 0; FileHandle(CreateFileA((folder / ("inode" + std::to_string(count))).c_str(), GENERIC_WRITE,
                                             0, nullptr, CREATE_NEW, 0, nullptr))
                          .IsOpen();
       ++count) {
  }
}

// The temporary folder, where a backup goes when the notes file's folder takes none, is set
// through TMP for the time of the scope.
class ScopedTemporaryFolder {
 public:
  explicit ScopedTemporaryFolder(const AnsiString& folder) { SetEnvironmentVariableA("TMP", folder.c_str()); }
  ~ScopedTemporaryFolder() { SetEnvironmentVariableA("TMP", nullptr); }
};

// A folder that takes no new file: made immutable, or on a file system without a free inode.
struct NoNewFile {
  const char* label;
  const char* diskVariable;  // a small file system to fill up; nullptr: the immutable folder
};

class FolderTakingNoNewFile : public testing::TestWithParam<NoNewFile> {};

TEST_P(FolderTakingNoNewFile, RewritesAnExistingFileAndRefusesANewOne) {
  const NoNewFile& kind = GetParam();
  const auto disk = kind.diskVariable ? SmallDiskFolder(kind.diskVariable) : TestFolder::TempPath();
  if (!disk) GTEST_SKIP() << "no small file system at " << kind.diskVariable;
  TestFolder folder(*disk);
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
  WriteBytes(notes, OldContent);
  const std::uint64_t file = FileIndexOf(notes);
  const AnsiString unixFolder = UnixPath(folder / "");
  if (kind.diskVariable) {
    FillInodes(folder);
  } else if (RunUnixShell("chattr +i " + unixFolder + " && echo immutable") != "immutable") {
    GTEST_SKIP() << "no immutable folders here";
  }
  const std::vector<AnsiString> entries = folder.Entries();
  memo.Put(NewText);
  memo.lines.SaveToFile(notes);
  ExpectError<EStreamError>([&] { memo.lines.SaveToFile(folder / "new.txt"); }, "EFCreateError",
                            Format(Messages::FileCreateError, folder / "new.txt"));
  if (!kind.diskVariable) RunUnixShell("chattr -i " + unixFolder);
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(FileIndexOf(notes), file);
  EXPECT_EQ(folder.Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FolderTakingNoNewFile,
                         testing::Values(NoNewFile{"immutable folder", nullptr},
                                         NoNewFile{"no free inode", "ZORVANDEL_TEST_FEW_INODES"}),
                         CaseName());

// A disk with less room than the text needs a second time: the file is rewritten in place, with
// a backup in the temporary folder or, when none can be made anywhere, only if the text fits.
TEST(NearlyFullDisk, TakesATextThatFitsAndRefusesOneThatDoesNot) {
  const auto disk = SmallDiskFolder("ZORVANDEL_TEST_FULL_DISK");
  if (!disk) GTEST_SKIP() << "no small file system at ZORVANDEL_TEST_FULL_DISK";
  TestMemo memo;
  for (const bool backupPossible : {true, false}) {
    TestFolder folder(*disk);
    const AnsiString notes = folder / "notes.txt";
    WriteBytes(notes, AnsiString(16 * 1024, 'o'));
    FillDisk(folder);
    const std::vector<AnsiString> entries = folder.Entries();
    const ScopedTemporaryFolder temporary(backupPossible ? TestFolder::TempPath() : folder / "");
    const AnsiString sameSize(16 * 1024, 'n');
    memo.Put(sameSize);
    memo.lines.SaveToFile(notes);
    EXPECT_EQ(ReadBytes(notes), sameSize);
    memo.Put(sameSize + AnsiString(8 * 1024, 'n'));
    ExpectError<EStreamError>([&] { memo.lines.SaveToFile(notes); }, "EWriteError", Messages::StreamWriteError);
    EXPECT_EQ(ReadBytes(notes), sameSize);
    EXPECT_EQ(folder.Entries(), entries);
  }
}

}  // namespace
