// An open file and every system call that the notes file makes on files: opening, reading,
// writing, naming and deleting, each failure raised with the error code of the call that failed.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "storage/FileHandle.h"
#include "rtl/SysUtils.h"

// Modes of TFileStream: one access mode combined with one sharing mode.
enum : unsigned {
  fmOpenRead = 0x0000,        // an existing file, for reading
  fmOpenOrCreate = 0x0002,    // for reading and writing; made, empty, where there is none; never emptied
  fmShareExclusive = 0x0010,  // no one else may open it meanwhile
  fmShareDenyWrite = 0x0020,  // others may read it meanwhile, but not write it
};

// The memo's text length is an int: a file from this size on cannot be its text.
inline constexpr std::int64_t TooLargeFileSize = std::int64_t{1} << 31;

// A file name as the system's wide calls take and give it, NUL-terminated: never converted to
// the ANSI code page, so no character is lost or replaced by a look-alike.
using WideName = std::vector<wchar_t>;

// The calls that move a file's bytes. Tests swap them to provoke short or failed transfers, which
// a real disk does not produce on demand; everything else always uses the system's functions.
struct FileTransfer {
  decltype(&::ReadFile) Read = ::ReadFile;
  decltype(&::WriteFile) Write = ::WriteFile;
};

class TFileStream {
 public:
  // Opens the file by the name as given. EFOpenError for fmOpenRead. EFCreateError for
  // fmOpenOrCreate wherever creating the file with CREATE_ALWAYS is refused: also for a folder and
  // for a read-only, hidden or system file, which the system would refuse to empty.
  TFileStream(const AnsiString& fileName, unsigned mode);
  // Makes a new file of that name for this program alone: shared with no one, and its access list
  // lets only the current user write and no one read it (under Wine: mode 200). EOSError, with
  // ERROR_FILE_EXISTS when the name is taken by anything, a symbolic link included.
  static TFileStream CreatePrivate(const WideName& fileName);

  // EOSError when the system cannot tell or move.
  std::int64_t Size() const;
  std::int64_t Position() const;
  void Seek(std::int64_t position);  // counted from the start of the file

  // One ReadFile call; returns the bytes delivered, fewer than asked only at the end of the file.
  // EReadError when the call fails.
  DWORD Read(void* buffer, DWORD count);
  // The whole file from the start, in one call; EReadError when it is 2 GiB or more, or short.
  AnsiString ReadWhole();
  // The bytes from the start of the file, in one WriteFile call, the file cut behind them and
  // made durable; EWriteError when any of it fails.
  void WriteWhole(const AnsiString& bytes);

  // The full name of the file this handle reaches, symbolic links followed ("\\?\C:\..." or
  // "\\?\UNC\..."); EOSError.
  WideName FinalName() const;
  // The bytes free for the current user on the file's disk; EOSError.
  std::uint64_t FreeSpace() const;
  // Gives the file a new full name in its folder, through its handle, never over an existing
  // entry; EOSError.
  void Rename(const WideName& fullName);
  // Marks the file to be deleted when its handle closes, and empties it meanwhile; EOSError.
  void DeleteOnClose();

  static inline FileTransfer Transfer;

 private:
  explicit TFileStream(FileHandle file) : handle_(std::move(file)) {}

  FileHandle handle_;
};
