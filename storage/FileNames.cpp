/*
 * Cuts a name after its last separator, and turns the name behind an open handle into a plain
 * path.
 */
#include "storage/FileNames.h"

AnsiString FolderOf(const AnsiString& fileName) {
  const auto separator = fileName.find_last_of("\\/:");
  return separator == AnsiString::npos ? AnsiString() : fileName.substr(0, separator + 1);
}

AnsiString FinalNameOf(HANDLE file) {
  char name[MAX_PATH + 8];
  const DWORD length = GetFinalPathNameByHandleA(file, name, sizeof name, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  // When the buffer is too small the call returns the size it needs, so a large result is a
  // failure too.
  if (length == 0 || length >= sizeof name) return AnsiString();
  AnsiString finalName(name, length);
  // The system answers in its long-path form: \\?\C:\folder or \\?\UNC\server\share.
  if (finalName.starts_with("\\\\?\\UNC\\")) {
    // Tested before the shorter prefix, which it contains: \\?\UNC\server\share becomes
    // \\server\share.
    finalName.replace(0, 8, "\\\\");
  } else if (finalName.starts_with("\\\\?\\")) {
    finalName.erase(0, 4);
  }
  return FitsMaxPath(finalName) ? finalName : AnsiString();
}
