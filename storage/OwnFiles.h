// The files a save makes beside the notes file: named after this process, short enough to fit
// where the notes file's own name fits, and recognisable once their process has ended.
#pragma once
#include "rtl/SysUtils.h"

// "zv<process id in hex>.tmp": the new content until it replaces the notes file.
AnsiString NewContentName(const AnsiString& folder, unsigned long processId);
// "zv<process id in hex>.bak": a copy of the old content while the notes file is rewritten.
AnsiString BackupName(const AnsiString& folder, unsigned long processId);

// Deletes the new-content files in the folder that this process or one that no longer runs left
// behind after being ended mid-save. Backups are kept: after such an end they may hold the only
// complete copy of a notes file.
void RemoveStaleNewContentFiles(const AnsiString& folder);
