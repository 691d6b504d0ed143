// A save ended at a random moment by TerminateProcess, many times over, in each situation a file
// can be in: the target is always its complete old or new text, or a complete copy of the old
// text lies beside it where the disk had room for one; every ".bak" is complete; the file stays
// the same file; and the files in the folder that the saves did not make stay as they were.
// Nothing is cleaned up between the kills. Each case prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "CaseName.h"
#include "DiskSetups.h"
#include "TestMemo.h"
#include "UnixShell.h"
#include "storage/SafeSave.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/support/RunningProgram.h"

namespace {

constexpr int Kills = 30;

enum class Situation { OrdinaryFile, NewName, HardLinkedFile, NearlyFullDisk, DanglingLink };

struct KillCase {
  const char* label;
  Situation situation;
  std::size_t textKiB;
};

// Files that are not the save's: named like its own, a symbolic link named like its working file,
// and the file that link leads to. Every save must leave them as they are.
const std::pair<const char*, const char*> ForeignFiles[] = {
    {"zv1F.tmp", "foreign 1"},
    {"notes.txt.bak", "foreign 2"},
    {"notes.txt.DEADBEEF.zvtmp", "foreign 3"},
    {"notes.txt.0000ABCD.bak", "foreign 4"},
    {"victim.txt", "foreign 5"},
};
constexpr const char* ForeignLink = "notes.txt.12345678.zvtmp";  // -> victim.txt

bool Exists(const AnsiString& fileName) { return GetFileAttributesA(fileName.c_str()) != INVALID_FILE_ATTRIBUTES; }

FILETIME LastWriteOf(const AnsiString& fileName) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(fileName.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

// The child that saves over and over (save_child.exe beside this program), or the one that
// ZORVANDEL_SAVE_CHILD names, to measure another build's save.
class SavingChild {
 public:
  SavingChild(const AnsiString& target, std::size_t textKiB)
      : program_(ChildProgram(), SW_SHOWNORMAL, "\"" + target + "\" " + std::to_string(textKiB)) {}

  // Waits until the child shows that it saves, lets a random part of a save's time pass and ends
  // the child. False when it showed nothing within the bound.
  template <class Saving>
  bool KillWhile(Saving saving, std::chrono::microseconds longest, std::mt19937& random) {
    const auto start = std::chrono::steady_clock::now();
    while (!saving()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) return false;
    }
    const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % longest.count());
    while (std::chrono::steady_clock::now() < moment) {
    }
    TerminateProcess(program_.Process(), 1);
    return WaitForSingleObject(program_.Process(), 10000) == WAIT_OBJECT_0;
  }

 private:
  static AnsiString ChildProgram() {
    if (const char* other = std::getenv("ZORVANDEL_SAVE_CHILD"); other && *other) return other;
    char program[MAX_PATH];
    const AnsiString self(program, GetModuleFileNameA(nullptr, program, MAX_PATH));
    return self.substr(0, self.find_last_of('\\') + 1) + "save_child.exe";
  }

  driver::RunningProgram program_;  // ended with the object
};

// What the folder holds besides the files the test put there.
std::map<AnsiString, AnsiString> Contents(const TestFolder& folder, const std::map<AnsiString, AnsiString>& known) {
  std::map<AnsiString, AnsiString> contents;
  for (const AnsiString& name : folder.Entries()) {
    if (!known.contains(name)) contents[name] = ReadBytes(folder / name);
  }
  return contents;
}

class KilledSave : public testing::TestWithParam<KillCase> {};

TEST_P(KilledSave, LeavesACompleteTextOrACopyAndTouchesNothingElse) {
  const KillCase& kill = GetParam();
  const std::size_t size = kill.textKiB * 1024;
  std::optional<TestFolder> folder;
  if (kill.situation == Situation::NearlyFullDisk) {
    const auto disk = SmallDiskFolder("ZORVANDEL_TEST_FULL_DISK");
    if (!disk) GTEST_SKIP() << "needs the small file system that ZORVANDEL_TEST_FULL_DISK names (root)";
    folder.emplace(*disk);
  } else {
    folder.emplace();
  }
  // The file the text lands in, and the name the save is given.
  AnsiString target = *folder / "notes.txt";
  const AnsiString saved = target;
  // Wine cannot delete a symbolic link whose target is gone: the links go with the scope.
  std::optional<ScopedUnixChange> danglingLink;
  if (kill.situation == Situation::DanglingLink) {
    target = *folder / "target.txt";
    danglingLink.emplace("ln -s target.txt " + UnixPath(saved), "rm " + UnixPath(saved));
    ASSERT_TRUE(danglingLink->Made());
  }
  if (kill.situation != Situation::NewName && kill.situation != Situation::DanglingLink) {
    WriteBytes(target, AnsiString(size, 'O'));
  }
  if (kill.situation == Situation::HardLinkedFile) {
    ASSERT_TRUE(CreateHardLinkA((*folder / "second name.txt").c_str(), target.c_str(), nullptr));
  }
  std::map<AnsiString, AnsiString> known;
  for (const auto& [name, content] : ForeignFiles) WriteBytes(*folder / name, content);
  const ScopedUnixChange foreignLink("ln -s victim.txt " + UnixPath(*folder / ForeignLink),
                                     "rm " + UnixPath(*folder / ForeignLink));
  ASSERT_TRUE(foreignLink.Made());
  for (const AnsiString& name : folder->Entries()) {
    known[name] = name == saved.substr(saved.find_last_of('\\') + 1) ? AnsiString() : ReadBytes(*folder / name);
  }
  // Room for the text once, not twice: the file can only be rewritten without a copy.
  if (kill.situation == Situation::NearlyFullDisk) FillDisk(*folder, size / 2);
  const std::uint64_t file = Exists(target) ? FileIndexOf(target) : 0;

  std::mt19937 random(20261216);
  int complete = 0, torn = 0, tornWithoutCopy = 0, leavingFiles = 0;
  for (int round = 0; round < Kills; ++round) {
    AnsiString name = saved;
    if (kill.situation == Situation::NewName) name = target = *folder / ("new" + std::to_string(round) + ".txt");
    if (kill.situation == Situation::DanglingLink) DeleteFileA(target.c_str());
    const AnsiString old = Exists(target) ? ReadBytes(target) : AnsiString();
    const auto left = Contents(*folder, known);
    const FILETIME written = LastWriteOf(target);
    SavingChild child(name, kill.textKiB);
    const auto saving = [&] {
      const FILETIME now = LastWriteOf(target);
      return folder->Entries().size() != known.size() + left.size() || CompareFileTime(&now, &written) != 0;
    };
    // A save of 4 MiB takes some 20 ms here; the moment falls anywhere into the first three.
    ASSERT_TRUE(child.KillWhile(saving, std::chrono::microseconds(16 * kill.textKiB + 200), random)) << round;

    const auto isComplete = [&](const AnsiString& bytes) {
      return bytes == old || bytes == AnsiString(size, 'A') || bytes == AnsiString(size / 2, 'B');
    };
    bool copyBeside = false;
    const auto now = Contents(*folder, known);
    leavingFiles += std::any_of(now.begin(), now.end(), [&](const auto& entry) {
      return !left.contains(entry.first) && entry.first.starts_with(target.substr(target.find_last_of('\\') + 1) + ".");
    });
    for (const auto& [entry, bytes] : now) {
      if (!entry.ends_with(".bak") || left.contains(entry)) continue;
      EXPECT_TRUE(isComplete(bytes)) << round << ": an incomplete copy " << entry;
      copyBeside = copyBeside || isComplete(bytes);
    }
    if (!Exists(target) || isComplete(ReadBytes(target))) {
      ++complete;
    } else {
      ++torn;
      tornWithoutCopy += !copyBeside;
    }
    if (kill.situation == Situation::NewName && Exists(name)) {
      known[name.substr(name.find_last_of('\\') + 1)] = ReadBytes(name);
    }
  }

  if (kill.situation == Situation::NewName) target = saved;
  TestMemo memo;
  memo.Put("after");
  memo.lines.SaveToFile(saved);
  EXPECT_EQ(ReadBytes(target), "after");
  if (file) {
    EXPECT_EQ(FileIndexOf(target), file) << "no longer the same file";
  }
  if (kill.situation == Situation::HardLinkedFile) {
    EXPECT_EQ(ReadBytes(*folder / "second name.txt"), "after");
  }
  if (kill.situation == Situation::DanglingLink) {
    EXPECT_EQ(RunUnixShell("test -L " + UnixPath(saved) + " && echo link"), "link");
  }
  int touched = 0;
  for (const auto& [name, content] : ForeignFiles) touched += ReadBytes(*folder / name) != content;
  touched += RunUnixShell("readlink " + UnixPath(*folder / ForeignLink)) != "victim.txt";
  EXPECT_EQ(touched, 0);
  if (kill.situation != Situation::NearlyFullDisk) {
    EXPECT_EQ(tornWithoutCopy, 0);
  }
  std::cout << kill.label << ": " << Kills << " kills, " << complete << " complete, " << torn << " torn, "
            << tornWithoutCopy << " torn without a copy, " << touched << " files touched that the save did not make; "
            << leavingFiles << " kills left files of the save's own\n";
}

INSTANTIATE_TEST_SUITE_P(Situations, KilledSave,
                         testing::Values(KillCase{"ordinary file", Situation::OrdinaryFile, 4096},
                                         KillCase{"new name", Situation::NewName, 4096},
                                         KillCase{"hard-linked file", Situation::HardLinkedFile, 4096},
                                         KillCase{"nearly full disk", Situation::NearlyFullDisk, 16},
                                         KillCase{"dangling link", Situation::DanglingLink, 4096}),
                         CaseName());

}  // namespace
