// The application title, derived from the program file's name.
#pragma once
#include "rtl/SysUtils.h"

// D:\Werkzeuge\NOTIZ.BLATT.EXE gives Notiz: the name after the last backslash, cut before its
// first full stop, every character after the first in lower case (ANSI code page).
AnsiString TitleFromExeName(const AnsiString& exeName);
