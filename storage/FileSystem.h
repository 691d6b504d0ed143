// The system's calls on file names and on what a file is beyond its bytes: its final name,
// security, links and disk. Each failure is an EOSError with the error code of the call that
// failed. The save's own files carry the target's name and more, so they may pass MAX_PATH:
// their names go to the system in its long form (\\?\ and UTF-16, converted from the ANSI code
// page), which has no such limit.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "storage/FileHandle.h"
#include "rtl/SysUtils.h"

// The file, opened for reading and writing and shared with no one; EOSError when refused.
FileHandle OpenExclusively(const AnsiString& fileName, DWORD creation);

// A new file for this program alone, with the given self-relative security descriptor ("" for
// the folder's default); EOSError, with ERROR_FILE_EXISTS when the name is taken.
FileHandle CreateOwnFile(const AnsiString& fileName, const AnsiString& security);

// The full name of a file name, as the system completes it against the current folder.
AnsiString FullNameOf(const AnsiString& fileName);
// The full name of the file that an open handle reaches, symbolic links followed, in the long
// form "\\?\C:\..." or "\\?\UNC\...".
AnsiString FinalNameOf(HANDLE file);
// How many names (hard links) the open file has.
DWORD LinkCountOf(HANDLE file);
// The open file's owner, group and access list as a self-relative security descriptor (the
// handle needs READ_CONTROL).
AnsiString SecurityOf(HANDLE file);
// A self-relative security descriptor that lets the current user alone read, write and delete
// a file: for copies of a file whose own security a new file cannot be given. (Wine, which maps
// it to a Unix mode, gives the file's group the user's access too, less the umask.)
AnsiString OwnerOnlySecurity();

// Whether the folder has an entry of that name: also one that cannot be opened, such as a
// symbolic link whose target is missing.
bool NameExists(const AnsiString& fileName);
// The names (without folder) of the folder's entries that match the pattern (with folder).
std::vector<AnsiString> NamesMatching(const AnsiString& pattern);

// Whether the disk of the folder has room for a file of `bytes`, counted in whole 4 KiB blocks
// and one block more; false when the system does not tell.
bool HasRoomFor(const AnsiString& folder, std::uint64_t bytes);

// Moves a file to a name that must be free.
void MoveToFreeName(const AnsiString& from, const AnsiString& to);
// The same for the name the user gave a new file: EOSError with ERROR_ALREADY_EXISTS when it is
// taken, also by a symbolic link whose target is missing.
void MoveToNewName(const AnsiString& from, const AnsiString& to);
// Puts the replacement in the place of the target file with ReplaceFile, which keeps the
// target's attributes, streams, security, creation time and identity. Under Wine, whose
// ReplaceFile removes the target's name before it moves the replacement there (a program ended
// between the two leaves no target at all), with a move over the target, which Wine's server
// does in one step; Wine keeps none of those properties either way.
void ReplaceFileWith(const AnsiString& target, const AnsiString& replacement);
// Deletes one of the save's own files where the system lets it; one still open in a save that
// runs stays as it is. In a folder that takes no deletion (append-only) the file stays too, but
// emptied, so that no copy of a text is left in it, unless it is a second name of another file.
// Whether it is gone.
bool DeleteWherePossible(const AnsiString& fileName);
