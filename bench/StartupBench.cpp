// Start-up time of Zorvandel.exe beside the bare program (BareWindow.cpp): from CreateProcess to
// a visible top-level window of the process with a visible edit control in it. The two programs
// take turns, so that a change in the machine's load falls on both. Run under Wine with the two
// executables as arguments.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Search {
  DWORD processId;
  bool found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || !IsWindowVisible(window)) return TRUE;
  const HWND edit = FindWindowExA(window, nullptr, "EDIT", nullptr);
  search.found = edit && IsWindowVisible(edit);
  return !search.found;
}

bool WindowWithEditShows(DWORD processId) {
  Search search{processId, false};
  EnumWindows(&CheckWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Milliseconds from CreateProcess until the program's window with its edit control shows; the
// program is ended afterwards. Negative when it did not show within ten seconds.
double StartUntilShown(const std::string& exe) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + exe + "\"";
  const auto start = Clock::now();
  if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return -1;
  }
  bool shown = false;
  while (!(shown = WindowWithEditShows(process.dwProcessId)) && Clock::now() - start < std::chrono::seconds(10)) {
    Sleep(1);
  }
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return shown ? elapsed : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: startup_bench Zorvandel.exe bare_window.exe\n");
    return 2;
  }
  constexpr int Rounds = 21;
  std::vector<double> program, bare, ratios;
  StartUntilShown(argv[1]);  // the first start of each fills the file cache
  StartUntilShown(argv[2]);
  for (int round = 0; round < Rounds; ++round) {
    const bool programFirst = round % 2 == 0;
    const double first = StartUntilShown(argv[programFirst ? 1 : 2]);
    const double second = StartUntilShown(argv[programFirst ? 2 : 1]);
    if (first < 0 || second < 0) {
      std::fprintf(stderr, "a program did not show its window\n");
      return 1;
    }
    program.push_back(programFirst ? first : second);
    bare.push_back(programFirst ? second : first);
    ratios.push_back(program.back() / bare.back());
  }
  std::printf("start until the window with its edit control shows, median of %d interleaved runs:\n", Rounds);
  std::printf("  Zorvandel.exe   %7.1f ms\n  bare program    %7.1f ms\n  ratio           %7.2f  (median of each round's ratio)\n",
              Median(program), Median(bare), Median(ratios));
  return 0;
}
