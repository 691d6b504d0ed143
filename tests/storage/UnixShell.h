// The Unix system below Wine, for what the Win32 API under Wine cannot make or show: symbolic
// links, file modes and owners, immutable folders. Wine starts a Unix program like any other.
#pragma once
#include "rtl/SysUtils.h"

// The Unix path of a Windows file name, quoted for the shell.
AnsiString UnixPath(const AnsiString& windowsName);

// Runs the command with /bin/sh and returns what it printed (standard output and error), or
// fails the test when it does not end within ten seconds.
AnsiString RunUnixShell(const AnsiString& command);

// A change made with a Unix command and put back at the end of the scope, whether the test passed
// or failed: a mount, a mark on a folder, a symbolic link that Wine cannot delete.
class ScopedUnixChange {
 public:
  ScopedUnixChange(const AnsiString& change, const AnsiString& undo);
  ScopedUnixChange(const ScopedUnixChange&) = delete;
  ScopedUnixChange& operator=(const ScopedUnixChange&) = delete;
  ~ScopedUnixChange();

  // Whether the change succeeded (it may need root); only then is it undone.
  bool Made() const { return made_; }

 private:
  AnsiString undo_;
  bool made_;
};
