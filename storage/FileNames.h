// The parts of file names that saving needs: the folder, the name a link leads to, and the limit.
#pragma once
#include <windows.h>

#include "rtl/SysUtils.h"

// The folder part of a file name, with its final separator ("" for a name without folder).
AnsiString FolderOf(const AnsiString& fileName);

// Whether the ANSI file functions take the name: shorter than MAX_PATH with its final NUL.
inline bool FitsMaxPath(const AnsiString& fileName) { return fileName.size() < MAX_PATH; }

// The name of the file that an open handle reaches, symbolic links followed, as a plain path;
// "" when the system cannot tell or the name does not fit MAX_PATH.
AnsiString FinalNameOf(HANDLE file);
