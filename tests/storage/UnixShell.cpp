/*
 * Runs Unix commands from a Windows test program under Wine and brings their output back through
 * files. RunUnixShell makes a scratch folder, has the shell write there, and polls for a marker
 * file before reading the output. ScopedUnixChange builds on it to pair a change with its undo.
 */
#include "UnixShell.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/fixtures/TestFolder.h"
#include "tests/support/LinuxCommand.h"

namespace {

// Wine's own export: the Unix name of a Windows path, allocated on the process heap.
using UnixFileNameFunction = char*(CDECL*)(const wchar_t*);

// The export is looked up at run time because Windows itself lacks it. A failed lookup or
// conversion gives an empty path, which UnixPath turns into ''.
AnsiString PlainUnixPath(const AnsiString& windowsName) {
  static const auto toUnix = reinterpret_cast<UnixFileNameFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) {
    ADD_FAILURE() << "not running under Wine";
    return {};
  }
  // One wide character per byte is enough room, as no ANSI character needs more UTF-16 units than
  // bytes; the resize then trims the surplus.
  std::wstring wide(windowsName.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, windowsName.data(), static_cast<int>(windowsName.size()),
                                  wide.data(), static_cast<int>(wide.size())));
  char* unixName = toUnix(wide.c_str());
  if (!unixName) return {};
  AnsiString path = unixName;
  HeapFree(GetProcessHeap(), 0, unixName);
  return path;
}

}  // namespace

AnsiString UnixPath(const AnsiString& windowsName) {
  AnsiString quoted = "'";
  return quoted.append(PlainUnixPath(windowsName)).append("'");
}

AnsiString RunUnixShell(const AnsiString& command) {
  // Wine does not wait for a Unix program, so the script marks its own end with a file.
  const TestFolder scratch;
  const AnsiString output = scratch / "output", done = scratch / "done";
  // The parentheses put the output of the whole command into the file, even of several joined by
  // semicolons. The semicolon before touch marks the end after a failing command too.
  const AnsiString shellLine = "(" + command + ") >" + UnixPath(output) + " 2>&1; touch " + UnixPath(done);
  if (!driver::StartShellCommand(shellLine)) {
    ADD_FAILURE() << "cannot start " << shellLine;
    return {};
  }
  const DWORD start = GetTickCount();
  while (GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES) {
    // Unsigned subtraction stays right when the tick count wraps: from 4294967290 to 10 it gives
    // 16 ms.
    if (GetTickCount() - start > 10000) {
      ADD_FAILURE() << "no end of " << command;
      return {};
    }
    Sleep(5);
  }
  AnsiString printed = ReadBytes(output);
  while (!printed.empty() && printed.back() == '\n') printed.pop_back();
  return printed;
}

// The word is echoed only if the change exits with zero. It comes after anything the change
// printed, hence the test of the ending, which works because RunUnixShell strips trailing
// newlines.
ScopedUnixChange::ScopedUnixChange(const AnsiString& change, const AnsiString& undo)
    : undo_(undo), made_(RunUnixShell("(" + change + ") && echo made").ends_with("made")) {}

ScopedUnixChange::~ScopedUnixChange() {
  if (made_) RunUnixShell(undo_);
}
