// Rewriting a notes file in place, for when a new file cannot take its place: it has further
// hard links, a security that a new file would not get, or no new file fits beside it.
#pragma once
#include "storage/FileHandle.h"
#include "rtl/SysUtils.h"

// Writes the content over the file (open for reading and writing, shared with no one) from its
// start and cuts it to the content's length. First copies the old content to a backup file, in
// the folder or else in the temporary folder, deleted again afterwards; when no backup can be
// made, writes only if the disk has room for what the file grows by. A failed write puts the
// old bytes back. EWriteError, or EOutOfMemory when the old content does not fit in memory;
// either way the file keeps its old content.
void RewriteInPlace(FileHandle file, const AnsiString& content, const AnsiString& folder);
