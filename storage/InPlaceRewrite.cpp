#include "storage/InPlaceRewrite.h"

#include <cstdint>

#include "storage/DiskSpace.h"
#include "storage/FileStream.h"
#include "storage/MemoryCheck.h"
#include "storage/OwnFiles.h"
#include "storage/StreamErrors.h"

namespace {

[[noreturn]] void FailToWrite() { throw EWriteError(Messages::StreamWriteError); }

bool SeekToStart(HANDLE file) { return SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN); }

// Cuts the file at the current position when it is longer. Only then: Wine fails to set the end
// of a file on a full disk even where the end stays.
bool CutBehind(HANDLE file, std::size_t length) {
  LARGE_INTEGER size{};
  return GetFileSizeEx(file, &size) && (size.QuadPart <= static_cast<std::int64_t>(length) || SetEndOfFile(file));
}

AnsiString ReadWhole(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart >= (std::int64_t{1} << 31)) FailToWrite();
  AnsiString bytes = TextOfSize(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  if (!SeekToStart(file) || !ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
      read != bytes.size()) {
    FailToWrite();
  }
  return bytes;
}

// Writes the bytes from the start of the file and cuts it behind them.
void Overwrite(TFileStream& stream, const AnsiString& bytes) {
  if (!SeekToStart(stream.Handle())) FailToWrite();
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<DWORD>(bytes.size()));
  if (!CutBehind(stream.Handle(), bytes.size())) FailToWrite();
  stream.Flush();
}

// Puts the old bytes back after a failed write. Straight to the system: the blocks they need are
// the file's already, so this succeeds where the disk ran full.
bool Restore(HANDLE file, const AnsiString& old) {
  DWORD written = 0;
  return SeekToStart(file) && WriteFile(file, old.data(), static_cast<DWORD>(old.size()), &written, nullptr) &&
         written == old.size() && CutBehind(file, old.size()) && FlushFileBuffers(file);
}

// A complete, durable copy of the old content, in the notes file's folder or else in the
// temporary folder. Deleted at the end of the scope unless kept.
class Backup {
 public:
  Backup(const AnsiString& folder, const AnsiString& old) {
    char temporaryFolder[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, temporaryFolder);
    for (const AnsiString& place : {folder, AnsiString(temporaryFolder, length < MAX_PATH ? length : 0)}) {
      if (TryWrite(BackupName(place, GetCurrentProcessId()), old)) return;
    }
  }
  Backup(const Backup&) = delete;
  Backup& operator=(const Backup&) = delete;
  ~Backup() {
    if (!name_.empty() && !keep_) DeleteFileA(name_.c_str());
  }

  bool Exists() const { return !name_.empty(); }
  void Keep() { keep_ = true; }

 private:
  bool TryWrite(const AnsiString& name, const AnsiString& old) {
    if (name.size() >= MAX_PATH) return false;
    try {
      TFileStream stream(name, fmCreate);
      name_ = name;
      if (!old.empty()) stream.WriteBuffer(old.data(), static_cast<DWORD>(old.size()));
      stream.Flush();
      return true;
    } catch (const EStreamError&) {
      if (!name_.empty()) DeleteFileA(name_.c_str());
      name_.clear();
      return false;
    }
  }

  AnsiString name_;
  bool keep_ = false;
};

}  // namespace

void RewriteInPlace(FileHandle file, const AnsiString& content, const AnsiString& folder) {
  TFileStream stream(std::move(file));
  const AnsiString old = ReadWhole(stream.Handle());
  Backup backup(folder, old);
  if (!backup.Exists() && content.size() > old.size() && !HasRoomFor(folder, content.size() - old.size())) {
    FailToWrite();
  }
  try {
    Overwrite(stream, content);
  } catch (const EWriteError&) {
    if (!Restore(stream.Handle(), old)) backup.Keep();
    throw;
  }
}
