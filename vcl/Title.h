// The application title, derived from the program file's name.
#pragma once
#include "rtl/LeadBytes.h"
#include "rtl/SysUtils.h"

// D:\Werkzeuge\NOTIZ.BLATT.EXE gives Notiz: the name after the last backslash, cut before its
// first full stop, every character after the first in lower case (ANSI code page). The name is
// walked by characters, so that the second byte of a double-byte character is never taken for a
// backslash or a full stop, and the first character stays whole.
AnsiString TitleFromExeName(const AnsiString& exeName, const LeadByteTable& leadBytes = SystemLeadBytes());
