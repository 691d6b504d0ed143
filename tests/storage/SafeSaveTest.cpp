// What a save keeps besides the content, each case made for real: links, modes and owners (under
// Wine the Unix ones), long names, folders that take no new file, a disk with little room.
#include <gtest/gtest.h>

#include <set>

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

// What the injected write of a test sees: the folder, the names of the save's own files in it
// while the notes file is rewritten, and how often it was called.
AnsiString notesFolder;
std::vector<AnsiString> ownFiles;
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
  RunUnixShell("ln -s " + UnixPath(target) + " " + UnixPath(notes));
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(RunUnixShell("test -L " + UnixPath(notes) + " && echo link"), "link");
  EXPECT_EQ(ReadBytes(target), NewText);
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"elsewhere", "notes.txt"}));
  // Wine cannot delete a link whose target is gone, so it goes first.
  RunUnixShell("rm " + UnixPath(notes));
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

// A save removes the working files that ended saves of the same file left, whatever the route,
// and nothing else: files named like its own but not of that file, or not in its form, stay.
TEST_F(SafeSave, RemovesItsOwnLeftoversAndNoOtherFile) {
  const std::vector<AnsiString> foreign = {"zv1F.tmp", "zvCAFE.tmp", "notes.txt.bak", "notes.txt.zvtmp",
                                           "notes.txt.1234.zvtmp", "notes.txt.cafe0123.zvtmp",
                                           "notes.txt.0000ABCD.zvtmp.txt", "other.txt.0000ABCD.zvtmp",
                                           "notes.txt.0000ABCD.bak"};
  for (const AnsiString& name : foreign) WriteBytes(folder / name, name);
  const struct {
    const char* label;
    const char* target;
    bool hardLinked;
  } routes[] = {{"usual", "notes.txt", false}, {"in place", "notes.txt", true}, {"new name", "new.txt", false}};
  WriteBytes(notes, OldContent);
  std::set<AnsiString> expected(foreign.begin(), foreign.end());
  expected.insert("notes.txt");
  for (const auto& route : routes) {
    const AnsiString target = folder / route.target;
    if (route.hardLinked) {
      ASSERT_TRUE(CreateHardLinkA((folder / "link.txt").c_str(), target.c_str(), nullptr));
      expected.insert("link.txt");
    }
    for (const char* token : {"DEADBEEF", "0123ABCD"}) {
      WriteBytes(target + "." + token + ".zvtmp", "left by an ended save");
    }
    memo.lines.SaveToFile(target);
    expected.insert(route.target);
    EXPECT_EQ(ReadBytes(target), NewText) << route.label;
    EXPECT_EQ(folder.Entries(), std::vector<AnsiString>(expected.begin(), expected.end())) << route.label;
  }
  for (const AnsiString& name : foreign) EXPECT_EQ(ReadBytes(folder / name), name);
}

// A file that cannot be replaced, because it is mounted over itself: the save falls back to
// rewriting it in place and leaves nothing beside it.
TEST_F(SafeSave, FileThatCannotBeReplacedIsRewrittenInPlace) {
  WriteBytes(notes, OldContent);
  const AnsiString file = UnixPath(notes);
  if (RunUnixShell("mount --bind " + file + " " + file + " && echo mounted") != "mounted") {
    GTEST_SKIP() << "needs root, to mount a file over itself";
  }
  memo.lines.SaveToFile(notes);
  const std::vector<AnsiString> entries = folder.Entries();
  RunUnixShell("umount " + file);
  EXPECT_EQ(ReadBytes(notes), NewText);
  EXPECT_EQ(entries, std::vector<AnsiString>{"notes.txt"});
}

// An append-only folder, where no entry can be renamed or deleted: the file is rewritten in place.
// The files the first save made for itself can be neither moved nor deleted and stay, emptied;
// later saves make none.
TEST_F(SafeSave, AppendOnlyFolderKeepsNoCopyOfTheText) {
  WriteBytes(notes, OldContent);
  const AnsiString unixFolder = UnixPath(folder / "");
  if (RunUnixShell("chattr +a " + unixFolder + " && echo append-only") != "append-only") {
    GTEST_SKIP() << "needs root, for an append-only folder";
  }
  std::vector<std::vector<AnsiString>> entriesAfter;
  for (const AnsiString& text : {AnsiString("first"), NewText, AnsiString("third")}) {
    memo.Put(text);
    memo.lines.SaveToFile(notes);
    EXPECT_EQ(ReadBytes(notes), text);
    entriesAfter.push_back(folder.Entries());
  }
  RunUnixShell("chattr -a " + unixFolder);
  EXPECT_EQ(entriesAfter[2], entriesAfter[0]);
  for (const AnsiString& name : entriesAfter[2]) {
    if (name == "notes.txt") continue;
    EXPECT_TRUE(name.starts_with("notes.txt.") && name.ends_with(".zvtmp")) << name;
    EXPECT_EQ(ReadBytes(folder / name), "") << name;
  }
}

// Modes and owners as `stat` shows them; a new file would be 644 and owned by the test's user.
// (Group permissions do not show through Wine's security descriptors: a 664 file comes back 644.)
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

TEST_F(SafeSave, LongNamesAreSavedNewAndOverExisting) {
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
// no copy anywhere. What the disk takes is saved, as a plain write would; a text that does not
// fit leaves the old one and nothing else.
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
  RunUnixShell("ln -s " + UnixPath(target) + " " + UnixPath(notes));
  memo.lines.SaveToFile(notes);
  EXPECT_EQ(RunUnixShell("test -L " + UnixPath(notes) + " && echo link"), "link");
  EXPECT_EQ(ReadBytes(target), NewText);
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"notes.txt", "target.txt"}));

  const AnsiString intoNothing = folder / "into nothing.txt";
  RunUnixShell("ln -s " + UnixPath(folder / "") + "/missing/target.txt " + UnixPath(intoNothing));
  ASSERT_EQ(RunUnixShell("test -L " + UnixPath(intoNothing) + " && echo link"), "link");
  ExpectError<EStreamError>([&] { memo.lines.SaveToFile(intoNothing); }, "EFCreateError",
                            Format(Messages::FileCreateError, intoNothing));
  EXPECT_EQ(RunUnixShell("test -L " + UnixPath(intoNothing) + " && echo link"), "link");
  // Wine cannot delete a link whose target is gone.
  RunUnixShell("rm " + UnixPath(intoNothing) + " " + UnixPath(notes));
}

// A write that fails while a private, hard-linked file is rewritten in place: the old bytes go
// back, and the backup that existed meanwhile, complete under its final name, was closed to
// others and is gone again.
TEST_F(SafeSave, FailedRewriteOfAPrivateHardLinkedFileRestoresIt) {
  WriteBytes(notes, OldContent);
  ASSERT_TRUE(CreateHardLinkA((folder / "other name.txt").c_str(), notes.c_str(), nullptr));
  RunUnixShell("chmod 600 " + UnixPath(notes));
  notesFolder = folder / "";
  ownFiles.clear();
  writes = 0;
  // The first write fills the backup; the second rewrites the file and fails. A second name
  // keeps the backup for a look at its mode afterwards (a Unix program started from here would
  // disturb the save's open file under Wine).
  const auto failSecond = [](HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written, LPOVERLAPPED) -> BOOL {
    if (++writes != 2) return WriteFile(file, buffer, count, written, nullptr);
    for (const AnsiString& name : EntriesOf(notesFolder)) {
      if (name == "notes.txt" || name == "other name.txt") continue;
      ownFiles.push_back(name);
      CreateHardLinkA((notesFolder + "seen " + name).c_str(), (notesFolder + name).c_str(), nullptr);
    }
    *written = 0;
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
  };
  {
    const ScopedTransfer transfer({.Write = failSecond});
    ExpectError<EStreamError>([&] { memo.lines.SaveToFile(notes); }, "EWriteError", Messages::StreamWriteError);
  }
  EXPECT_EQ(writes, 3);
  ASSERT_EQ(ownFiles.size(), 1u);
  EXPECT_TRUE(ownFiles[0].starts_with("notes.txt.") && ownFiles[0].ends_with(".bak")) << ownFiles[0];
  const AnsiString seen = folder / ("seen " + ownFiles[0]);
  EXPECT_EQ(ReadBytes(seen), OldContent);
  EXPECT_TRUE(RunUnixShell("stat -c %a " + UnixPath(seen)).ends_with("0")) << "readable by others";
  DeleteFileA(seen.c_str());
  EXPECT_EQ(ReadBytes(notes), OldContent);
  EXPECT_EQ(ReadBytes(folder / "other name.txt"), OldContent);
  EXPECT_EQ(RunUnixShell("stat -c %a " + UnixPath(notes)), "600");
  EXPECT_EQ(folder.Entries(), (std::vector<AnsiString>{"notes.txt", "other name.txt"}));
}

}  // namespace
