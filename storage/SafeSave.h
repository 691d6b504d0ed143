// Saving a notes file so that a failed save, or one cut off by the end of the program, leaves the
// old text or a complete copy of it, changes nothing of the file but its bytes, and touches no
// file in the folder that the save did not make itself.
#pragma once
#include "rtl/SysUtils.h"

// Writes the content as the file's new content (SafeSave.cpp tells how). EFCreateError (with the
// file name) wherever creating the file is refused: a missing folder, an invalid name, a folder,
// a read-only, hidden or system file, or a file another program holds open. EWriteError when the
// content cannot be written, the file then keeping its old content.
void SaveFileSafely(const AnsiString& fileName, const AnsiString& content);

// Eight hexadecimal digits, drawn anew for each of a save's own files.
AnsiString RandomSaveToken();
// The draw a save uses. Tests replace it to provoke a name that is taken, which random digits do
// not produce on demand.
inline AnsiString (*DrawSaveToken)() = &RandomSaveToken;
