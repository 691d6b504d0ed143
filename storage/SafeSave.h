// Saving a notes file so that a failed save, or one cut off by the end of the program, leaves the
// old content or a complete copy of it, changes nothing of the file but its content, and touches
// no file in the folder that the save did not make itself.
#pragma once
#include "rtl/SysUtils.h"

// Writes the content as the file's new content (SafeSave.cpp tells how). EFCreateError (with the
// file name) for a missing folder, an invalid name, a folder, a read-only, hidden or system file,
// or a file another program holds open; EWriteError when the content cannot be written, the file
// then keeping its old content.
void SaveFileSafely(const AnsiString& fileName, const AnsiString& content);
