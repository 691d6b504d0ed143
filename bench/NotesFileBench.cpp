// Loads notes files into the program's cover window, each load in a fresh process so that no
// earlier load hides its peak memory, and into Wine's notepad beside it, set up alike. Prints
// per size: the load in the program (LoadFromFile until the memo has painted), the time from a
// process's start until its edit control holds the whole text, the process's peak memory, the
// most the program's own code held at once, a second load of the same text and a save.
// Run under Wine from a console.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/CoverWindowLoad.h"
#include "bench/NotepadSettings.h"
#include "bench/NotesText.h"
#include "bench/WatchedLoad.h"

namespace {

constexpr int CoverWindowHeight = 375;  // the form description's outer height
constexpr int LimitSeconds = 1200;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

double MiB(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

void WriteNotes(const std::string& fileName, const AnsiString& text) {
  const HANDLE file = CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// Whether the system keeps PeakPagefileUsage as a peak. Wine 8 reports the current commit there.
bool KeepsPeakCommit() {
  constexpr std::size_t Size = 64 << 20;
  char* block = static_cast<char*>(VirtualAlloc(nullptr, Size, MEM_COMMIT, PAGE_READWRITE));
  if (!block) return false;
  for (std::size_t at = 0; at < Size; at += 4096) block[at] = 1;
  VirtualFree(block, 0, MEM_RELEASE);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakPagefileUsage >= counters.PagefileUsage + Size / 2;
}

// The child's own figures (CoverWindowLoad.h).
struct Report {
  double load = -1;
  std::size_t own = 0;
  double save = -1;
};

Report ReportOf(const WatchedLoad& watched) {
  Report report;
  if (std::sscanf(watched.report.c_str(), "%lf %zu %lf", &report.load, &report.own, &report.save) != 3) return {};
  return report;
}

class Benchmark {
 public:
  Benchmark() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    exe_ = path;
    GetTempPathA(MAX_PATH, path);
    notes_ = std::string(path) + "zorvandel-bench.txt";
    saved_ = std::string(path) + "zorvandel-bench-saved.txt";
  }
  ~Benchmark() {
    DeleteFileA(notes_.c_str());
    DeleteFileA(saved_.c_str());
  }

  void Run() {
    keepsPeakCommit_ = KeepsPeakCommit();
    WriteNotes(notes_, "");
    const WatchedLoad ours = Ours(0);
    if (!ours.complete) {
      std::printf("The cover window did not show its memo.\n");
      return;
    }
    const WatchedLoad notepad = CalibrateNotepad(ours.editWidth);
    std::printf("Memo: \"MS Sans Serif\" -24 as the form description gives it, word wrap, %d px wide.\n",
                ours.editWidth);
    if (notepadUsable_) {
      std::printf("Notepad: the same font, word wrap, edit control %d px wide.\n", notepad.editWidth);
    } else {
      std::printf("Notepad: %s; left out.\n", notepadProblem_.c_str());
    }
    std::printf("Empty file, start until the edit control answers: cover window %.0f ms, peak %.1f MiB",
                ours.milliseconds, MiB(ours.peakWorkingSet));
    if (notepadUsable_) {
      std::printf("; notepad %.0f ms, peak %.1f MiB", notepad.milliseconds, MiB(notepad.peakWorkingSet));
    }
    std::printf("\n");
    if (!keepsPeakCommit_) std::printf("PeakPagefileUsage is the current commit on this system, not a peak: left out.\n");

    std::printf("load: LoadFromFile until the memo has painted; to text: from the start of the process until its "
                "edit control holds the text; peak: PeakWorkingSetSize; own: the most the program's own code "
                "held at once during the load.\n");
    Table(NotesLayout::Lines, {1, 8, 64}, "");
    // Wine lays out a paragraph anew for each line it wraps into: 8 MiB takes minutes per load.
    Table(NotesLayout::Paragraphs, {1, 8}, ", 1 and 8 MiB only (64 MiB would take half an hour per load)");
  }

 private:
  WatchedLoad Ours(std::size_t length) {
    return WatchLoad(Quoted(exe_) + " --load " + Quoted(notes_), length, LimitSeconds);
  }
  WatchedLoad OursAgain(std::size_t length) {
    return WatchLoad(Quoted(exe_) + " --load-again " + Quoted(notes_) + " " + Quoted(saved_), length, LimitSeconds);
  }
  WatchedLoad Notepad(std::size_t length) { return WatchLoad("notepad.exe " + Quoted(notes_), length, LimitSeconds); }

  // Sizes notepad's window so that its edit control is as wide as the memo; with the empty file.
  WatchedLoad CalibrateNotepad(int editWidth) {
    SetNotepadSettings(editWidth + 100, CoverWindowHeight);
    WatchedLoad seen = Notepad(0);
    if (!seen.complete) {
      notepadProblem_ = "no window with an edit control appeared";
      return seen;
    }
    SetNotepadSettings(editWidth + seen.windowWidth - seen.editWidth, CoverWindowHeight);
    seen = Notepad(0);
    notepadUsable_ = seen.complete && seen.editWidth == editWidth;
    if (!notepadUsable_) notepadProblem_ = "its edit control could not be made as wide as the memo";
    return seen;
  }

  void Table(NotesLayout layout, const std::vector<int>& mebibytes, const char* note) {
    const char* commit = keepsPeakCommit_ ? "  commit" : "";
    std::printf("\n%s, LF only%s (ms, MiB):\n", Describe(layout), note);
    std::printf("%-7s|%-*s|%-25s|%s\n", "", keepsPeakCommit_ ? 40 : 32, " cover window, new text", " same text again",
                notepadUsable_ ? " notepad" : "");
    std::printf("%-7s|%9s%9s%7s%7s%s|%9s%7s%9s|", "size", "load", "to text", "peak", "own", commit, "load", "own",
                "save");
    if (notepadUsable_) std::printf("%9s%7s%s", "to text", "peak", commit);
    std::printf("\n");
    for (const int size : mebibytes) {
      const std::size_t bytes = static_cast<std::size_t>(size) << 20;
      WriteNotes(notes_, NotesOfSize(layout, bytes));
      const WatchedLoad ours = Ours(bytes), again = OursAgain(bytes);
      const Report first = ReportOf(ours), second = ReportOf(again);
      std::printf("%3d MiB|%9.1f%9.0f%7.1f%7.1f", size, first.load, ours.milliseconds, MiB(ours.peakWorkingSet),
                  MiB(first.own));
      if (keepsPeakCommit_) std::printf("%8.1f", MiB(ours.peakCommit));
      std::printf("|%9.1f%7.1f%9.1f|", second.load, MiB(second.own), second.save);
      if (notepadUsable_) {
        const WatchedLoad notepad = Notepad(bytes);
        if (notepad.complete) {
          std::printf("%9.0f%7.1f", notepad.milliseconds, MiB(notepad.peakWorkingSet));
          if (keepsPeakCommit_) std::printf("%8.1f", MiB(notepad.peakCommit));
        } else {
          std::printf(" not within %d s", LimitSeconds);
        }
      }
      std::printf("%s\n", ours.complete && again.complete ? "" : "  (the cover window did not finish)");
      std::fflush(stdout);
    }
  }

  std::string exe_, notes_, saved_;
  bool keepsPeakCommit_ = false;
  bool notepadUsable_ = false;
  std::string notepadProblem_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--load") return RunCoverWindowLoad(args[1], false, "");
  if (args.size() == 3 && args[0] == "--load-again") return RunCoverWindowLoad(args[1], true, args[2]);
  Benchmark().Run();
  return 0;
}
