// A file read or written in whole blocks: the system's calls on an open file, each failure
// raised with the system's error code of the call that failed.
#pragma once
#include <windows.h>

#include <cstdint>

#include "storage/FileHandle.h"
#include "rtl/SysUtils.h"

// Modes of TFileStream: one access mode combined with one sharing mode.
enum : unsigned {
  fmOpenRead = 0x0000,       // an existing file, for reading
  fmShareDenyWrite = 0x0020, // others may read it meanwhile, but not write it
};

// The calls that move a file's bytes. Tests swap them to provoke short or failed transfers, which
// a real disk does not produce on demand; everything else always uses the system's functions.
struct FileTransfer {
  decltype(&::ReadFile) Read = ::ReadFile;
  decltype(&::WriteFile) Write = ::WriteFile;
};

class TFileStream {
 public:
  // Opens the file; EFOpenError when the system refuses.
  TFileStream(const AnsiString& fileName, unsigned mode);
  // Takes over a file already open, at its current position.
  explicit TFileStream(FileHandle file) : handle_(std::move(file)) {}

  // EOSError when the system cannot tell or move.
  std::int64_t Size() const;
  std::int64_t Position() const;
  void Seek(std::int64_t position);  // counted from the start of the file

  // One ReadFile call; returns the bytes delivered, which may be fewer than asked (none when the
  // call fails).
  DWORD Read(void* buffer, DWORD count);
  // The whole rest of the file from the start, in one call; EReadError when short.
  AnsiString ReadWhole();
  // The bytes from the start of the file, in one WriteFile call, the file cut behind them and
  // made durable; EWriteError when any of it fails.
  void WriteWhole(const AnsiString& bytes);

  HANDLE Handle() const { return handle_.Get(); }
  void Close() { handle_.Close(); }

  static inline FileTransfer Transfer;

 private:
  FileHandle handle_;
};
