// Start-up time of Zorvandel.exe beside the bare program (BareWindow.cpp), plain and with the
// program's manifest: from CreateProcess to a visible top-level window of the process with a
// visible edit control in it. The programs take turns, so that a change in the machine's load
// falls on all of them. Run under Wine with the three executables as arguments.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/ProgramWindows.h"
#include "tests/support/RunningProgram.h"

namespace {

using Clock = std::chrono::steady_clock;

bool WindowWithEditShows(DWORD processId) {
  for (HWND window : driver::TopLevelWindows(processId)) {
    const HWND edit = FindWindowExA(window, nullptr, "EDIT", nullptr);
    if (IsWindowVisible(window) && edit && IsWindowVisible(edit)) return true;
  }
  return false;
}

// Milliseconds from CreateProcess until the program's window with its edit control shows; the
// program is ended afterwards. Negative when it did not show within ten seconds.
double StartUntilShown(const std::string& exe) {
  const driver::RunningProgram program(exe);
  bool shown = false;
  const auto deadline = program.StartTime() + std::chrono::seconds(10);
  while (!(shown = WindowWithEditShows(program.Id())) && Clock::now() < deadline) Sleep(1);
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - program.StartTime()).count();
  return shown ? elapsed : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: startup_bench Zorvandel.exe bare_window.exe bare_window_themed.exe\n");
    return 2;
  }
  constexpr int Programs = 3, Rounds = 21;
  const char* const names[Programs] = {"Zorvandel.exe", "bare program", "bare program, themed"};
  std::vector<double> times[Programs], ratios[Programs];  // ratios: to the bare program, each round
  for (int program = 0; program < Programs; ++program) StartUntilShown(argv[1 + program]);  // file cache
  for (int round = 0; round < Rounds; ++round) {
    double time[Programs];
    for (int turn = 0; turn < Programs; ++turn) {
      const int program = (round + turn) % Programs;  // each program starts first in a third of the rounds
      if ((time[program] = StartUntilShown(argv[1 + program])) < 0) {
        std::fprintf(stderr, "%s did not show its window\n", names[program]);
        return 1;
      }
    }
    for (int program = 0; program < Programs; ++program) {
      times[program].push_back(time[program]);
      ratios[program].push_back(time[program] / time[1]);
    }
  }
  std::vector<double> toThemed;
  for (int round = 0; round < Rounds; ++round) toThemed.push_back(times[0][round] / times[2][round]);
  std::printf("start until the window with its edit control shows, median of %d interleaved runs:\n", Rounds);
  for (int program = 0; program < Programs; ++program) {
    std::printf("  %-22s %7.1f ms  %5.2f of the bare program\n", names[program], Median(times[program]),
                Median(ratios[program]));
  }
  std::printf("  Zorvandel.exe to the themed bare program: %.2f\n(ratios: median of each round's ratio)\n",
              Median(toThemed));
  return 0;
}
