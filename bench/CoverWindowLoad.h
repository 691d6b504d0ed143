// The benchmark's child process: the program's cover window, made from its form description
// as the program makes it (the memo's font, width and word wrap included), loads a notes file.
#pragma once
#include "rtl/SysUtils.h"

// Shows the cover window and loads the file into its memo; with `again`, loads it a second time
// into the memo that holds its text already and then saves the memo to `saveName`. Writes the
// figures of the last load to standard output as "<milliseconds> <own bytes> <save milliseconds>",
// own bytes being the most the program's own code held at once during that load
// (OwnAllocations.h). Then handles messages until the process is ended.
int RunCoverWindowLoad(const AnsiString& fileName, bool again, const AnsiString& saveName);
