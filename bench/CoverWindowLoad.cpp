/*
 * Builds the program's two forms in a benchmark process, times a load into the memo up to its
 * repaint, and prints the figures before it enters the message loop.
 */
#include "bench/CoverWindowLoad.h"

#include <chrono>
#include <cstdio>

#include "bench/OwnAllocations.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "vcl/Application.h"

namespace {
template <typename Action>
double Milliseconds(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int RunCoverWindowLoad(const AnsiString& fileName, bool again, const AnsiString& saveName) {
  new TApplication;
  Application->CreateForm<TForm1>(Form1);
  Application->CreateForm<TForm2>(Form2);
  ShowWindow(Application->Handle(), SW_SHOWNOACTIVATE);
  Form1->ShowFirst(SW_SHOWNORMAL);
  Application->ProcessMessages();

  TMemoStrings& lines = Form1->Memo1->Lines;
  if (again) lines.LoadFromFile(fileName);
  // Resetting after the optional first load keeps that load's peak out of the figure; what is held
  // now becomes the baseline.
  OwnAllocations::ResetPeak();
  // Until the memo has painted the new text.
  const double load = Milliseconds([&] {
    lines.LoadFromFile(fileName);
    UpdateWindow(Form1->Memo1->Handle());
  });
  const std::size_t own = OwnAllocations::PeakSinceReset();
  const double save = again ? Milliseconds([&] { lines.SaveToFile(saveName); }) : 0;
  std::printf("%.1f %zu %.1f\n", load, own, save);
  // Flushed before Run, since a process ended from outside would lose buffered output.
  std::fflush(stdout);
  Application->Run();
  return 0;
}
