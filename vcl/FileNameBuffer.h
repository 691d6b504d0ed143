// The file-name buffer handed to the platform's file dialog: the name cut to MAX_PATH
// characters, with room for its terminating NUL.
#pragma once
#include <windows.h>

#include "rtl/SysUtils.h"

struct TFileNameBuffer {
  explicit TFileNameBuffer(const AnsiString& fileName);
  char Text[MAX_PATH + 1] = {};
};
