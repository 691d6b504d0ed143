// A save ended at a random moment by TerminateProcess, many times over, on every route a save
// takes: the target is always the complete old or new text, or, where the file is rewritten in
// place, a complete copy of it sits beside it; a new name never appears incomplete. Nothing is
// cleaned up between the kills: the next save must remove what the ended ones left, and files
// the program did not make survive it. Each case prints its figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <set>

#include "CaseName.h"
#include "DiskSetups.h"
#include "TestMemo.h"
#include "tests/fixtures/TestFolder.h"

namespace {

constexpr int Kills = 30;

enum class Route { Usual, NewName, InPlace, LongPath, NearlyFullDisk, PlantedLeftovers };

struct KillCase {
  const char* label;
  Route route;
  std::size_t textKiB;
};

// Files of other people's in the target's folder: they must survive every save.
const std::pair<const char*, const char*> ForeignFiles[] = {
    {"zv1F.tmp", "foreign 1"},          {"zvCAFE.tmp", "foreign 2"},
    {"notes.txt.bak", "foreign 3"},     {"notes.txt.zvtmp", "foreign 4"},
    {"notes.txt.1234.zvtmp", "foreign 5"}, {"other.txt.0000ABCD.zvtmp", "foreign 6"},
};
// A working file that an earlier save of notes.txt left behind: the next save removes it.
constexpr const char* EarlierWorkingFile = "notes.txt.DEADBEEF.zvtmp";

// A complete text: the old one or one the child saves, and nothing else.
bool IsComplete(const AnsiString& bytes, std::size_t size) {
  return bytes.size() == size && (bytes == AnsiString(size, 'O') || bytes == AnsiString(size, 'A') ||
                                  bytes == AnsiString(size, 'B'));
}

bool Exists(const AnsiString& fileName) { return GetFileAttributesA(fileName.c_str()) != INVALID_FILE_ATTRIBUTES; }

FILETIME LastWriteOf(const AnsiString& fileName) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(fileName.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

// The entries of a folder that are not in `known`.
std::vector<AnsiString> NewEntries(const AnsiString& folder, const std::set<AnsiString>& known) {
  std::vector<AnsiString> entries;
  for (const AnsiString& name : EntriesOf(folder)) {
    if (!known.contains(name)) entries.push_back(name);
  }
  return entries;
}

// The child that saves over and over (save_child.exe beside this program), or the one that
// ZORVANDEL_SAVE_CHILD names, to measure another build's save.
class SavingChild {
 public:
  SavingChild(const AnsiString& target, std::size_t textKiB) {
    AnsiString commandLine = "\"" + ChildProgram() + "\" \"" + target + "\" " + std::to_string(textKiB);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process_);
    EXPECT_TRUE(started_) << commandLine;
  }
  SavingChild(const SavingChild&) = delete;
  SavingChild& operator=(const SavingChild&) = delete;
  ~SavingChild() {
    if (!started_) return;
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 10000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }

  bool Started() const { return started_; }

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
    TerminateProcess(process_.hProcess, 1);
    return WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0;
  }

 private:
  static AnsiString ChildProgram() {
    if (const char* other = std::getenv("ZORVANDEL_SAVE_CHILD"); other && *other) return other;
    char program[MAX_PATH];
    const AnsiString self(program, GetModuleFileNameA(nullptr, program, MAX_PATH));
    return self.substr(0, self.find_last_of('\\') + 1) + "save_child.exe";
  }

  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

class KilledSave : public testing::TestWithParam<KillCase> {};

TEST_P(KilledSave, LeavesACompleteTextAndTheNextSaveCleansUp) {
  const KillCase& kill = GetParam();
  const std::size_t size = kill.textKiB * 1024;
  std::optional<TestFolder> folder;
  if (kill.route == Route::NearlyFullDisk) {
    const auto disk = SmallDiskFolder("ZORVANDEL_TEST_FULL_DISK");
    if (!disk) GTEST_SKIP() << "needs the small file system that ZORVANDEL_TEST_FULL_DISK names (root)";
    folder.emplace(*disk);
  } else {
    folder.emplace();
  }
  AnsiString target = kill.route == Route::LongPath ? NameOfLength(*folder, 259) : *folder / "notes.txt";
  const AnsiString targetFolder = target.substr(0, target.find_last_of('\\') + 1);
  const AnsiString targetName = target.substr(targetFolder.size());
  if (kill.route != Route::NewName) WriteBytes(target, AnsiString(size, 'O'));
  if (kill.route == Route::InPlace) {
    ASSERT_TRUE(CreateHardLinkA((*folder / "second name.txt").c_str(), target.c_str(), nullptr));
  }
  if (kill.route == Route::PlantedLeftovers) {
    for (const auto& [name, content] : ForeignFiles) WriteBytes(*folder / name, content);
    WriteBytes(*folder / EarlierWorkingFile, AnsiString(size, 'A'));
  }
  // Room for the text once, not twice: the file can only be rewritten in place, without a backup.
  if (kill.route == Route::NearlyFullDisk) FillDisk(*folder, size / 2);
  std::set<AnsiString> known;
  for (const AnsiString& name : EntriesOf(targetFolder)) known.insert(name);
  known.erase(EarlierWorkingFile);

  std::mt19937 random(20261215);
  int complete = 0, torn = 0, tornWithCopy = 0, killsLeavingFiles = 0, notYetMade = 0;
  for (int round = 0; round < Kills; ++round) {
    if (kill.route == Route::NewName) target = *folder / ("new" + std::to_string(round) + ".txt");
    const std::vector<AnsiString> before = NewEntries(targetFolder, known);
    const FILETIME written = LastWriteOf(target);
    SavingChild child(target, kill.textKiB);
    ASSERT_TRUE(child.Started());
    const auto saving = [&] {
      const FILETIME now = LastWriteOf(target);
      return NewEntries(targetFolder, known) != before || CompareFileTime(&now, &written) != 0;
    };
    // A save of 4 MiB takes some 30 ms here; the moment falls anywhere into one.
    ASSERT_TRUE(child.KillWhile(saving, std::chrono::microseconds(8 * kill.textKiB + 100), random)) << round;

    const std::vector<AnsiString> left = NewEntries(targetFolder, known);
    killsLeavingFiles += !left.empty();
    if (kill.route == Route::NewName && !Exists(target)) {
      ++notYetMade;
      continue;
    }
    if (kill.route == Route::NewName) known.insert("new" + std::to_string(round) + ".txt");
    const AnsiString bytes = ReadBytes(target);
    if (IsComplete(bytes, size)) {
      ++complete;
      continue;
    }
    ++torn;
    const bool copyBeside = std::any_of(left.begin(), left.end(), [&](const AnsiString& name) {
      return IsComplete(ReadBytes(targetFolder + name), size);
    });
    tornWithCopy += copyBeside;
    EXPECT_NE(kill.route, Route::NewName) << round << ": a new name appeared incomplete";
    if (kill.route != Route::NearlyFullDisk) {
      EXPECT_TRUE(copyBeside) << round << ": a damaged target without a complete copy, " << bytes.size() << " bytes";
    }
  }

  // The next save of each name the kills fell upon.
  TestMemo memo;
  memo.Put("after");
  memo.lines.SaveToFile(target);
  for (int round = 0; kill.route == Route::NewName && round < Kills; ++round) {
    const AnsiString name = "new" + std::to_string(round) + ".txt";
    memo.lines.SaveToFile(*folder / name);
    known.insert(name);
  }
  int backupsKept = 0;
  for (const AnsiString& name : NewEntries(targetFolder, known)) {
    // What stays after the next save are complete copies, named after the target.
    EXPECT_TRUE(name.ends_with(".bak") && IsComplete(ReadBytes(targetFolder + name), size)) << name;
    backupsKept += name.ends_with(".bak");
  }
  if (kill.route == Route::PlantedLeftovers) {
    for (const auto& [name, content] : ForeignFiles) EXPECT_EQ(ReadBytes(*folder / name), content) << name;
    EXPECT_FALSE(Exists(*folder / EarlierWorkingFile));
  }
  std::cout << kill.label << ": " << Kills << " kills, " << complete << " complete, " << torn << " torn ("
            << tornWithCopy << " with a complete copy beside), " << notYetMade << " not yet made, "
            << killsLeavingFiles << " kills leaving files; after the next save " << backupsKept
            << " backups kept\n";
}

INSTANTIATE_TEST_SUITE_P(Routes, KilledSave,
                         testing::Values(KillCase{"usual", Route::Usual, 4096},
                                         KillCase{"new name", Route::NewName, 4096},
                                         KillCase{"in place", Route::InPlace, 4096},
                                         KillCase{"long path", Route::LongPath, 4096},
                                         KillCase{"nearly full disk", Route::NearlyFullDisk, 16},
                                         KillCase{"planted leftovers", Route::PlantedLeftovers, 4096}),
                         CaseName());

}  // namespace
