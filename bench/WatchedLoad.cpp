/*
 * Starts a program with its standard output going into a pipe and polls its edit control from
 * outside until the text is long enough or the time is up. It then takes the time, the memory
 * peaks and the window widths, ends the process and collects what it wrote. A failed start returns
 * the default result, with complete still false.
 */
#include "bench/WatchedLoad.h"

#include <windows.h>
#include <psapi.h>

#include <chrono>

#include "tests/support/ProgramWindows.h"
#include "tests/support/RunningProgram.h"

namespace {

using Clock = std::chrono::steady_clock;

// The process's top-level window that holds an edit control, and that control.
struct WindowWithEdit {
  HWND window = nullptr;
  HWND edit = nullptr;
};

WindowWithEdit FindWindowWithEdit(DWORD processId) {
  for (HWND window : driver::TopLevelWindows(processId)) {
    if (const HWND edit = FindWindowExA(window, nullptr, "EDIT", nullptr)) return {window, edit};
  }
  return {};
}

// Everything the process wrote to the pipe until it ended.
std::string ReadAll(HANDLE pipe) {
  // ReadFile fails once the pipe is empty and its last write handle is closed, which ends the
  // loop.
  std::string text;
  char buffer[512];
  DWORD read = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
  return text;
}

}  // namespace

WatchedLoad WatchLoad(std::string commandLine, std::size_t length, int limitSeconds) {
  WatchedLoad seen;
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return seen;
  // The pipe was created with both ends inheritable; the child needs only the write end.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(limitSeconds);
  const bool started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                      &startup, &process);
  // While this copy stayed open, ReadAll would wait forever for the pipe to end.
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    return seen;
  }
  WindowWithEdit search;
  while (!seen.complete && Clock::now() < deadline) {
    // Repeated until an edit control turns up, then kept for the remaining polls.
    if (!search.edit) search = FindWindowWithEdit(process.dwProcessId);
    DWORD_PTR held = 0;
    // The query may wait for all the time that is left: with a limit of 1200 s and 3 s gone,
    // 1,197,000 ms.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Answered only once the program handles messages again, which it does after a load.
    if (search.edit && SendMessageTimeoutA(search.edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL,
                                           static_cast<UINT>(left > 0 ? left : 1), &held)) {
      // With length 0 the first answer completes the watch, which measures the bare start.
      seen.complete = held >= length;
    }
    if (!seen.complete) Sleep(5);
  }
  seen.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(process.hProcess, &counters, sizeof counters)) {
    seen.peakWorkingSet = counters.PeakWorkingSetSize;
    seen.peakCommit = counters.PeakPagefileUsage;
  }
  // Measured before EndProcess, because the windows vanish with their process.
  if (search.edit) {
    RECT client{}, outer{};
    GetClientRect(search.edit, &client);
    GetWindowRect(search.window, &outer);
    // A client rectangle starts at 0, so its right edge is the width.
    seen.editWidth = client.right;
    seen.windowWidth = outer.right - outer.left;
  }
  driver::EndProcess(process.hProcess);
  seen.report = ReadAll(readEnd);
  CloseHandle(readEnd);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return seen;
}
