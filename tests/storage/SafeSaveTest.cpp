// What a save keeps besides the content, each case made for real: links, modes and owners (under
// Wine the Unix ones), long names, folders that take no new file, a disk with little room.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "CaseName.h"
#include "DiskSetups.h"
#include "ExpectError.h"
#include "ScopedTransfer.h"
#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"
#include "UnixShell.h"
#include "storage/FileHandle.h"
#include "rtl/FileNames.h"
#include "storage/StreamErrors.h"

namespace {

// How often the injected write of a test was called.
int writes = 0;

const AnsiString OldContent = "old content\r\n";
const AnsiString NewText = "new text, a little longer\r\n";

class SafeSave : public testing::Test {
 protected:
  void SetUp() override { memo.Put(NewText); }

  TestFolder folder;
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt";
};

TEST_F(SafeSave, SymbolicLinkStaysAndItsTargetGetsTheText) {
  CreateDirectoryA((folder / "elsewhere").c_str(), nullptr);
  const AnsiString target = folder / "elsewhere\\target.txt";
  WriteBytes(target, OldContent);
  const ScopedUnixChange link("ln -s " + UnixPath(target) + " " + UnixPath(notes), "rm " + UnixPath(notes));
  ASSERT_TRUE(link.Made());
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(RunUnixShell("test -L " + UnixPath(notes) + " && echo link"), "link");
  EXPECT_EQ(ReadBytes(target), NewText);
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"elsewhere", "notes.txt"}));
  EXPECT_EQ(EntriesOf(folder / "elsewhere\\"), std::vector<AnsiString>{"target.txt"});
}

TEST_F(SafeSave, HardLinkedFileIsRewrittenSoEveryNameHasTheText) {
  WriteBytes(notes, OldContent);
  ASSERT_TRUE(CreateHardLinkA((folder / "other name.txt").c_str(), notes.c_str(), nullptr));
  const std::uint64_t file = FileIndexOf(notes);
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(ReadBytes(folder / "other name.txt"), NewText);
  EXPECT_EQ(FileIndexOf(notes), file);
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"notes.txt", "other name.txt"}));
}

// An old content of 2 GiB cannot be held for a restore; the save still does what a plain write does.
TEST_F(SafeSave, HardLinkedFileTooLargeToReadBackIsWrittenAsAPlainWriteWould) {
  RunUnixShell("truncate -s 2G " + UnixPath(notes));  // sparse: no room taken
  ASSERT_TRUE(CreateHardLinkA((folder / "other name.txt").c_str(), notes.c_str(), nullptr));
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(ReadBytes(folder / "other name.txt"), NewText);
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"notes.txt", "other name.txt"}));
}

// An append-only folder, where no entry can be renamed or deleted: the copy cannot take its
// finished name, and the file is rewritten without one. What each save made stays, emptied, so
// that no copy of a text is left in it.
TEST_F(SafeSave, AppendOnlyFolderKeepsNoCopyOfTheText) {
  WriteBytes(notes, OldContent);
  const AnsiString unixFolder = UnixPath(folder / "");
  std::vector<AnsiString> entries;
  {
    const ScopedUnixChange appendOnly("chattr +a " + unixFolder, "chattr -a " + unixFolder);
    if (!appendOnly.Made()) GTEST_SKIP() << "needs root, for an append-only folder";
    for (const AnsiString& text : {AnsiString("first"), NewText}) {
      memo.Put(text);
      memo.lines.SaveToFile(notes);
      EXPECT_EQ(ReadBytes(notes), text);
    }
    entries = folder.Entries();
  }
  EXPECT_EQ(entries.size(), 3u);
  for (const AnsiString& name : entries) {
    if (name == "notes.txt") continue;
    EXPECT_TRUE(name.starts_with("notes.txt.") && name.ends_with(".zvtmp")) << name;
    EXPECT_EQ(ReadBytes(folder / name), "") << name;
  }
}

// Modes and owners as `stat` shows them; a new file would be 644 and owned by the test's user.
TEST_F(SafeSave, ModeAndOwnerStay) {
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

// Up to the longest name that creating the file takes, and one longer: the save takes a name just
// where a plain CreateFileA takes it.
TEST_F(SafeSave, LongNamesAreSavedWhereCreatingTheFileTakesThem) {
  for (const std::size_t length : {250, 255, 259, 260, 261}) {
    const AnsiString name = NameOfLength(folder, length);
    ASSERT_EQ(name.size(), length);
    const AnsiString sibling = ExtractFilePath(name) + "p.txt";
    const bool created =
        FileHandle(CreateFileA(sibling.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)).IsOpen();
    for (const AnsiString& text : {AnsiString("first"), NewText}) {
      memo.Put(text);
      if (created) {
        memo.lines.SaveToFile(name);
        EXPECT_EQ(ReadBytes(name), text) << length;
      } else {
        ExpectError<EStreamError>([&] { memo.lines.SaveToFile(name); }, "EFCreateError",
                                  Format(Messages::FileCreateError, name));
      }
    }
    const std::vector<AnsiString> expected =
        created ? std::vector<AnsiString>{"n.txt", "p.txt"} : std::vector<AnsiString>{};
    EXPECT_EQ(EntriesOf(ExtractFilePath(name)), expected) << length;
    std::cout << length << " characters: " << (created ? "saved" : "refused") << "\n";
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
  std::optional<ScopedUnixChange> immutable;
  if (kind.diskVariable) {
    FillInodes(folder);
  } else {
    immutable.emplace("chattr +i " + unixFolder, "chattr -i " + unixFolder);
    if (!immutable->Made()) GTEST_SKIP() << "no immutable folders here";
  }
  const std::vector<AnsiString> entries = folder.Entries();
  memo.Put(NewText);
  memo.lines.SaveToFile(notes);
  ExpectError<EStreamError>([&] { memo.lines.SaveToFile(folder / "new.txt"); }, "EFCreateError",
                            Format(Messages::FileCreateError, folder / "new.txt"));
  immutable.reset();
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(FileIndexOf(notes), file);
  EXPECT_EQ(folder.Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FolderTakingNoNewFile,
                         testing::Values(NoNewFile{"immutable folder", nullptr},
                                         NoNewFile{"no free inode", "ZORVANDEL_TEST_FEW_INODES"}),
                         CaseName());

// A disk with less room than the text needs a second time: the file is rewritten without a copy.
// What the disk takes is saved, as a plain write would; a text that does not fit leaves the old
// one and nothing else.
struct NearlyFull {
  const char* label;
  std::uint64_t freeKiB;  // left free beside the 16 KiB file
  std::size_t newKiB;
  bool fits;
};

class NearlyFullDisk : public testing::TestWithParam<NearlyFull> {};

TEST_P(NearlyFullDisk, TakesWhatAPlainWriteTakes) {
  const NearlyFull& disk = GetParam();
  const auto small = SmallDiskFolder("ZORVANDEL_TEST_FULL_DISK");
  if (!small) GTEST_SKIP() << "needs the small file system that ZORVANDEL_TEST_FULL_DISK names (root)";
  TestFolder folder(*small);
  TestMemo memo;
  const AnsiString notes = folder / "notes.txt", old(16 * 1024, 'o');
  WriteBytes(notes, old);
  FillDisk(folder, disk.freeKiB * 1024);
  const std::vector<AnsiString> entries = folder.Entries();
  const AnsiString text(disk.newKiB * 1024, 'n');
  memo.Put(text);
  if (disk.fits) {
    memo.lines.SaveToFile(notes);
    EXPECT_EQ(ReadBytes(notes), text);
  } else {
    ExpectError<EStreamError>([&] { memo.lines.SaveToFile(notes); }, "EWriteError", Messages::StreamWriteError);
    EXPECT_EQ(ReadBytes(notes), old);
  }
  EXPECT_EQ(folder.Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Sizes, NearlyFullDisk,
                         testing::Values(NearlyFull{"full, same size", 0, 16, true},
                                         NearlyFull{"room for the growth only", 12, 24, true},
                                         NearlyFull{"room for less than the growth", 4, 24, false}),
                         CaseName());

// A symbolic link whose target is missing stays a link, and the file it names gets the text, as
// creating the file through the link does; one into a missing folder fails as that does.
TEST_F(SafeSave, DanglingSymbolicLinkStaysALink) {
  const AnsiString target = folder / "target.txt";
  const ScopedUnixChange link("ln -s " + UnixPath(target) + " " + UnixPath(notes), "rm " + UnixPath(notes));
  ASSERT_TRUE(link.Made());
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(RunUnixShell("test -L " + UnixPath(notes) + " && echo link"), "link");
  EXPECT_EQ(ReadBytes(target), NewText);
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"notes.txt", "target.txt"}));

  const AnsiString intoNothing = folder / "into nothing.txt";
  const ScopedUnixChange linkIntoNothing("ln -s " + UnixPath(folder / "") + "/missing/target.txt " +
                                             UnixPath(intoNothing),
                                         "rm " + UnixPath(intoNothing));
  ASSERT_TRUE(linkIntoNothing.Made());
  ExpectError<EStreamError>([&] { memo.lines.SaveToFile(intoNothing); }, "EFCreateError",
                            Format(Messages::FileCreateError, intoNothing));
  EXPECT_EQ(RunUnixShell("test -L " + UnixPath(intoNothing) + " && echo link"), "link");
}

// A disk that fails every write to the file, the one that would put the old bytes back too: the
// copy of the old text stays beside the file, complete under its finished name and readable by
// no one.
TEST_F(SafeSave, FailedRewriteThatCannotBeUndoneKeepsAPrivateCopy) {
  WriteBytes(notes, OldContent);
  RunUnixShell("chmod 600 " + UnixPath(notes));
  writes = 0;
  // The first write fills the copy; the others fail.
  const auto failAfterFirst = [](HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written, LPOVERLAPPED) -> BOOL {
    if (++writes == 1) return WriteFile(file, buffer, count, written, nullptr);
    *written = 0;
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
  };
  {
    const ScopedTransfer transfer({.Write = failAfterFirst});
    ExpectError<EStreamError>([&] { memo.lines.SaveToFile(notes); }, "EWriteError", Messages::StreamWriteError);
  }
  EXPECT_EQ(writes, 3);
  const std::vector<AnsiString> entries = folder.Entries();
  ASSERT_EQ(entries.size(), 2u);
  const AnsiString& copy = entries[0] == "notes.txt" ? entries[1] : entries[0];
  EXPECT_TRUE(copy.starts_with("notes.txt.") && copy.ends_with(".bak")) << copy;
  EXPECT_EQ(ReadBytes(folder / copy), OldContent);
  const AnsiString mode = RunUnixShell("stat -c %A " + UnixPath(folder / copy));
  EXPECT_EQ(mode.find('r'), AnsiString::npos) << mode;
  EXPECT_EQ(RunUnixShell("stat -c %a " + UnixPath(notes)), "600");
}

}  // namespace
