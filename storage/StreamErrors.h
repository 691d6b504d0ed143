// Errors of reading and writing files, and their German messages (code page 1252).
#pragma once
#include "rtl/SysUtils.h"

DECLARE_EXCEPTION(EStreamError, Exception);
DECLARE_EXCEPTION(EFCreateError, EStreamError);
DECLARE_EXCEPTION(EFOpenError, EStreamError);
DECLARE_EXCEPTION(EFilerError, EStreamError);
DECLARE_EXCEPTION(EReadError, EFilerError);
DECLARE_EXCEPTION(EWriteError, EFilerError);
// A system call on a file that failed, with the system's error code; storage turns it into the
// error of the operation it belongs to where the operation cannot go on without it.
DECLARE_EXCEPTION(EOSError, Exception);

namespace Messages {
inline constexpr const char* FileCreateError = "Datei %s kann nicht erstellt werden";
inline constexpr const char* FileOpenError = "Datei %s kann nicht ge\xF6" "ffnet werden";
inline constexpr const char* FileTooLarge = "Datei %s ist zu gro\xDF";
inline constexpr const char* StreamReadError = "Stream-Read-Fehler";
inline constexpr const char* StreamWriteError = "Stream-Write-Fehler";
inline constexpr const char* SystemError = "Systemfehler. Code: %s (hexadezimal).";
inline constexpr const char* MemoCapacityExceeded = "Text \xFC" "berschreitet Memo-Kapazit\xE4t";
}  // namespace Messages
