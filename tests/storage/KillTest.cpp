// A save ended at a random moment by TerminateProcess, many times over: the notes file is never
// left damaged, a new name never appears incomplete, and the next save removes what the ended
// process left. The rounds are bounded in time; each case prints what the kills left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <random>

#include "CaseName.h"
#include "tests/fixtures/TestFolder.h"
#include "TestMemo.h"
#include "storage/OwnFiles.h"

namespace {

constexpr std::size_t TextKiB = 4096;
constexpr auto TimePerCase = std::chrono::seconds(6);
constexpr int MinimumRounds = 8;
constexpr int MaximumRounds = 50;

// A complete text: the old one or one the child saves, and nothing else.
bool IsComplete(const AnsiString& bytes) {
  return bytes.size() == TextKiB * 1024 && (bytes == AnsiString(bytes.size(), 'O') ||
                                              bytes == AnsiString(bytes.size(), 'A') ||
                                              bytes == AnsiString(bytes.size(), 'B'));
}

bool Exists(const AnsiString& fileName) { return GetFileAttributesA(fileName.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The file's size; 0 also when it does not exist.
std::uint64_t SizeOf(const AnsiString& fileName) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(fileName.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

class SavingChild {
 public:
  explicit SavingChild(const AnsiString& target) {
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    const AnsiString child = FolderOfProgram(AnsiString(program, length)) + "save_child.exe";
    AnsiString commandLine = "\"" + child + "\" \"" + target + "\" " + std::to_string(TextKiB);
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

  DWORD Id() const { return process_.dwProcessId; }
  bool Started() const { return started_; }

  // Waits until the file has at least the size (a stage of the save has begun), lets a random
  // moment pass and ends the process. False when the file did not grow so within the bound.
  bool KillOnceReaches(const AnsiString& fileName, std::uint64_t size, std::mt19937& random) {
    const auto start = std::chrono::steady_clock::now();
    while (!Exists(fileName) || SizeOf(fileName) < size) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) return false;
    }
    const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 30000);
    while (std::chrono::steady_clock::now() < moment) {
    }
    TerminateProcess(process_.hProcess, 1);
    return WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0;
  }

 private:
  static AnsiString FolderOfProgram(const AnsiString& program) {
    return program.substr(0, program.find_last_of('\\') + 1);
  }

  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

struct KillCase {
  const char* label;
  bool targetExists;
  bool hardLinked;  // a second name for the target: saves rewrite it in place
};

class KillTest : public testing::TestWithParam<KillCase> {};

TEST_P(KillTest, LeavesTheFileCompleteAndTheNextSaveCleansUp) {
  const KillCase& kill = GetParam();
  TestFolder folder;
  std::mt19937 random(20261215);
  int rounds = 0, killedBeforeTheEnd = 0, targetsMissing = 0, backupsLeft = 0, targetsPartial = 0;
  AnsiString previousStage;
  const auto end = std::chrono::steady_clock::now() + TimePerCase;
  for (; rounds < MaximumRounds && (rounds < MinimumRounds || std::chrono::steady_clock::now() < end); ++rounds) {
    const AnsiString target = folder / (kill.targetExists ? "notes.txt" : "new" + std::to_string(rounds) + ".txt");
    if (kill.targetExists && rounds == 0) {
      WriteBytes(target, AnsiString(TextKiB * 1024, 'O'));
      if (kill.hardLinked) {
        ASSERT_TRUE(CreateHardLinkA((folder / "second name.txt").c_str(), target.c_str(), nullptr));
      }
    }
    // The next child may get the same process id: it must not find the last one's file.
    DeleteFileA(previousStage.c_str());
    SavingChild child(target);
    ASSERT_TRUE(child.Started());
    // The file whose appearance shows that the child is saving: a backup only when rewriting.
    const AnsiString stageOfChild =
        kill.hardLinked ? BackupName(folder / "", child.Id()) : NewContentName(folder / "", child.Id());
    previousStage = stageOfChild;
    // A rewrite in place is ended once its backup is complete, so that the kills fall into the
    // rewriting itself; a new file, from its very creation on.
    const std::uint64_t stageSize = kill.hardLinked ? TextKiB * 1024 : 0;
    ASSERT_TRUE(child.KillOnceReaches(stageOfChild, stageSize, random)) << "round " << rounds;
    killedBeforeTheEnd += Exists(stageOfChild);
    if (!Exists(target)) {
      ++targetsMissing;
      EXPECT_FALSE(kill.targetExists) << "round " << rounds;
      continue;
    }
    const AnsiString bytes = ReadBytes(target);
    if (kill.hardLinked && Exists(stageOfChild)) {
      // Ended while the file was rewritten in place: the backup holds a complete text.
      ++backupsLeft;
      targetsPartial += !IsComplete(bytes);
      EXPECT_TRUE(IsComplete(bytes) || IsComplete(ReadBytes(stageOfChild))) << "round " << rounds;
    } else {
      EXPECT_TRUE(IsComplete(bytes)) << "round " << rounds << ", " << bytes.size() << " bytes";
    }
  }
  std::cout << kill.label << ": " << rounds << " rounds, " << killedBeforeTheEnd << " ended mid-save, "
            << targetsMissing << " targets not yet made, " << backupsLeft << " backups left, " << targetsPartial
            << " of them beside a partly rewritten file\n";

  TestMemo memo;
  memo.Put("after");
  memo.lines.SaveToFile(folder / "notes.txt");
  for (const AnsiString& name : folder.Entries()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

INSTANTIATE_TEST_SUITE_P(Saves, KillTest,
                         testing::Values(KillCase{"new name", false, false},
                                         KillCase{"replaced file", true, false},
                                         KillCase{"hard-linked file rewritten in place", true, true}),
                         CaseName());

}  // namespace
