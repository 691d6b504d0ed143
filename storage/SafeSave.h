// Saving a notes file so that a failed save, or one cut off by the end of the program, never
// damages the old file, and a successful one changes nothing of it but its content.
#pragma once
#include "rtl/SysUtils.h"

// Writes the content as the file's new content. Usually the content goes to a new file beside
// the target, which then takes the target's place; a symbolic link is followed to the file it
// leads to, so the link stays. Where that would change more than the content (further hard
// links, a security that the new file does not have) or cannot work (no room for a second copy,
// no new file possible in the folder, a name too long), the file is rewritten in place instead
// (InPlaceRewrite.h). A new target comes into being only complete.
// EFCreateError (with the file name) for a missing folder, an invalid name, a folder, a
// read-only, hidden or system file, or a file another program holds open; EWriteError when the
// content cannot be written.
void SaveFileSafely(const AnsiString& fileName, const AnsiString& content);
