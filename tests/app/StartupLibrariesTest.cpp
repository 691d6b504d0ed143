// The libraries Zorvandel.exe has loaded once its cover window shows: the file dialogs' library
// and what it brings along come only when a dialog is first shown. The themed controls' library
// (comctl32) is there from the start: the memo itself is one of its controls.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "tests/support/Paths.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/Wait.h"

using namespace driver;

namespace {

// The file names of the modules of a process, in lower case.
std::set<std::string> LoadedModules(DWORD processId) {
  std::set<std::string> names;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
  if (snapshot == INVALID_HANDLE_VALUE) return names;
  MODULEENTRY32 module{};
  module.dwSize = sizeof module;
  for (BOOL more = Module32First(snapshot, &module); more; more = Module32Next(snapshot, &module)) {
    std::string name = module.szModule;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    names.insert(name);
  }
  CloseHandle(snapshot);
  return names;
}

// Whether the program still runs and which top-level windows it has, for a failure message.
std::string StateOf(const RunningProgram& program) {
  DWORD exitCode = 0;
  GetExitCodeProcess(program.Process(), &exitCode);
  std::string state = program.Running() ? "running;" : "ended with " + std::to_string(exitCode) + ";";
  for (HWND window : TopLevelWindows(program.Id())) {
    state += " " + ClassName(window) + " \"" + Caption(window) + "\"" + (IsVisible(window) ? " visible" : " hidden");
  }
  return state;
}

TEST(StartupLibraries, TheCoverWindowShowsWithoutTheFileDialogLibraries) {
  RunningProgram program(ZorvandelExe());
  HWND cover = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(cover = CoverWindow(program.Id())); })) << StateOf(program);
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(FindChild(cover, "EDIT")); }));
  const std::set<std::string> loaded = LoadedModules(program.Id());
  ASSERT_TRUE(loaded.count("user32.dll")) << "no module list";
  for (const char* library :
       {"comdlg32.dll", "shell32.dll", "shlwapi.dll", "shcore.dll", "winspool.drv", "compstui.dll"}) {
    EXPECT_FALSE(loaded.count(library)) << library;
  }
}

}  // namespace
