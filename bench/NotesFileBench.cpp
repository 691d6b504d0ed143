// Loads and saves notes files of 1, 16 and 64 MiB with a real edit control (run under Wine), and
// times the steps of a load one by one, taken as LoadFromFile takes them.
#include <windows.h>

#include <chrono>
#include <cstdio>

#include "storage/FileStream.h"
#include "storage/MemoStrings.h"
#include "storage/SystemLeadBytes.h"
#include "vcl/EditWindowText.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Action>
double Milliseconds(Action action) {
  const auto start = Clock::now();
  action();
  return MillisecondsSince(start);
}

// Lines of text ending in LF only, so that every load has line breaks to adjust.
AnsiString NotesOfSize(std::size_t size) {
  const AnsiString line = "The quick brown fox jumps over the lazy dog, again and again.\n";
  AnsiString text;
  text.reserve(size + line.size());
  while (text.size() < size) text += line;
  text.resize(size);
  return text;
}

void WriteNotes(const AnsiString& fileName, const AnsiString& text) {
  const HANDLE file = CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

int main() {
  char tempPath[MAX_PATH];
  GetTempPathA(MAX_PATH, tempPath);
  const AnsiString fileName = AnsiString(tempPath) + "zorvandel-bench.txt";
  const AnsiString savedName = AnsiString(tempPath) + "zorvandel-bench-saved.txt";

  // The window stays until the process ends: destroying it makes Wine wait without a window manager.
  const HWND frame = CreateWindowExA(0, "STATIC", "bench", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                                     nullptr, nullptr);
  const HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 640,
                                    480, frame, nullptr, nullptr, nullptr);
  EditWindowText memo([edit] { return edit; });
  TMemoStrings lines(memo);

  std::printf("%-6s %9s %9s %9s %9s | %12s %12s %9s   (ms)\n", "size", "read", "adjust", "compare", "hand-over",
              "load (new)", "load (same)", "save");
  for (const std::size_t mebibytes : {1, 16, 64}) {
    WriteNotes(fileName, NotesOfSize(mebibytes << 20));
    memo.SetText(nullptr);

    AnsiString text;
    const double read = Milliseconds([&] {
      TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
      text.resize(stream.Size());
      text.resize(stream.Read(text.data(), static_cast<DWORD>(text.size())));
    });
    const double adjust = Milliseconds([&] { text = AdjustLineBreaks(std::move(text)); });
    const double handOver = Milliseconds([&] { memo.SetText(text.c_str()); });
    // Comparing is only worth its cost when the lengths agree: time it with the same text loaded.
    bool same = false;
    const double compare = Milliseconds([&] {
      same = text.size() == static_cast<std::size_t>(memo.GetTextLength()) && text == lines.GetTextStr();
    });

    const double loadSame = Milliseconds([&] { lines.LoadFromFile(fileName); });
    memo.SetText(nullptr);
    const double loadNew = Milliseconds([&] { lines.LoadFromFile(fileName); });
    const double save = Milliseconds([&] { lines.SaveToFile(savedName); });

    std::printf("%3zu MiB %9.1f %9.1f %9.1f %9.1f | %12.1f %12.1f %9.1f%s\n", mebibytes, read, adjust, compare,
                handOver, loadNew, loadSame, save, same ? "" : "  (text differs!)");
  }
  DeleteFileA(fileName.c_str());
  DeleteFileA(savedName.c_str());
  return 0;
}
