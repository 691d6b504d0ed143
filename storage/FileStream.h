// A file read or written in whole blocks through CreateFileA, ReadFile and WriteFile.
#pragma once
#include <windows.h>

#include <cstdint>

#include "storage/FileHandle.h"
#include "rtl/SysUtils.h"

// Modes of TFileStream: fmCreate alone, or one access mode combined with one sharing mode.
enum : unsigned {
  fmCreate = 0xFF00,         // a new file that must not exist yet, for this program alone
  fmOpenRead = 0x0000,       // an existing file, for reading
  fmShareDenyWrite = 0x0020, // others may read it meanwhile, but not write it
};

// The calls that move a file's bytes. Tests swap them to provoke short transfers, which a real
// disk does not produce on demand; everything else always uses the system's functions.
struct FileTransfer {
  decltype(&::ReadFile) Read = ::ReadFile;
  decltype(&::WriteFile) Write = ::WriteFile;
};

class TFileStream {
 public:
  // Opens or creates the file; EFCreateError (fmCreate) or EFOpenError when the system refuses.
  TFileStream(const AnsiString& fileName, unsigned mode);
  // Takes over a file already open, at its current position.
  explicit TFileStream(FileHandle file) : handle_(std::move(file)) {}

  std::int64_t Size() const;
  std::int64_t Position() const;
  // Moves to the position, counted from the start of the file.
  void Seek(std::int64_t position);

  // One ReadFile call; returns the bytes delivered, which may be fewer than asked.
  DWORD Read(void* buffer, DWORD count);
  // One WriteFile call; EWriteError unless every byte was written.
  void WriteBuffer(const void* buffer, DWORD count);
  // Makes the written bytes durable; EWriteError when the system cannot.
  void Flush();

  HANDLE Handle() const { return handle_.Get(); }

  static inline FileTransfer Transfer;

 private:
  FileHandle handle_;
};
