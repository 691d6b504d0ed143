// A file dialog's initial folder. Assigning drops a trailing backslash, except from a text of one
// character or from a drive's root ("C:\" stays, "C:\Werkzeuge\" becomes "C:\Werkzeuge").
#pragma once
#include "rtl/SysUtils.h"

class TInitialDir {
 public:
  TInitialDir& operator=(AnsiString folder);
  operator const AnsiString&() const { return folder_; }

 private:
  AnsiString folder_;
};
