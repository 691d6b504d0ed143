// How a save works: one route, which rewrites the file in place, so that it stays the very file
// it was (its other names, a symbolic link to it, its owner, group, mode, access lists, extended
// attributes, streams, creation time and identity are never touched), and which touches no other
// file but the one copy that it makes itself.
//
// 1. The target is opened as creating it would open it, for reading and writing and shared with
//    no one, but not emptied; a missing file is made, through a symbolic link too. So the save is
//    refused just where creating the file would be, and no one reads or writes it meanwhile.
// 2. Its old text is read whole.
// 3. When the disk has room for the old text and for what the file grows by, the old text is
//    copied beside the file that the target is (symbolic links followed): to a new file named
//    with a random token, "notes.txt.1A2B3C4D.zvtmp", made exclusively and readable by no one,
//    then flushed and renamed through its handle, never over another entry, to a free name such
//    as "notes.txt.5E6F7A8B.bak". So a ".bak" is complete.
// 4. The target is rewritten from its first byte, cut behind the text and flushed. A failed
//    write puts the old bytes back, which fit in the blocks the file holds already.
// 5. The copy is deleted through its handle. It stays when the program is ended before, or when
//    the old bytes could not be put back.
//
// An old text that cannot be read (2 GiB or more, a failing read, no memory to hold it) can be
// neither copied nor put back: then the file is rewritten as a plain write would.
#include "storage/SafeSave.h"

#include <optional>

#include "rtl/HexText.h"
#include "storage/FileStream.h"
#include "storage/StreamErrors.h"

namespace {

// Tries enough tokens to pass any names that happen to be taken.
constexpr int TokenTries = 16;

// The target's full name with ".TOKEN" and the suffix appended.
WideName OwnName(WideName name, const AnsiString& token, const wchar_t* suffix) {
  name.pop_back();  // the NUL
  name.push_back(L'.');
  name.insert(name.end(), token.begin(), token.end());  // hexadecimal digits: the same in UTF-16
  for (; *suffix; ++suffix) name.push_back(*suffix);
  name.push_back(L'\0');
  return name;
}

// Whether a disk with that many free bytes holds both, in whole 4 KiB blocks and one block more.
bool Fits(std::uint64_t freeBytes, std::uint64_t first, std::uint64_t second) {
  constexpr std::uint64_t Block = 4096;
  const auto blocks = [](std::uint64_t bytes) { return (bytes + Block - 1) / Block; };
  return freeBytes >= (blocks(first) + blocks(second) + 1) * Block;
}

// Calls `use` with drawn tokens until a name made with one is free: at most TokenTries times.
template <typename Use>
auto WithFreeToken(Use use) {
  for (int tries = 1;; ++tries) {
    try {
      return use(DrawSaveToken());
    } catch (const EOSError& error) {
      const bool taken = error.SystemError == ERROR_FILE_EXISTS || error.SystemError == ERROR_ALREADY_EXISTS;
      if (!taken || tries == TokenTries) throw;
    }
  }
}

// A complete copy of the old text beside the target while the target is rewritten; deleted with
// the end of its scope unless kept.
class Backup {
 public:
  // Writes the copy; EOSError or EWriteError when the folder or the disk takes none, the file that
  // was made then deleted again.
  Backup(const WideName& target, const AnsiString& old)
      : file_(WithFreeToken([&](const AnsiString& token) {
          return std::optional(TFileStream::CreatePrivate(OwnName(target, token, L".zvtmp")));
        })) {
    try {
      file_->WriteWhole(old);
      WithFreeToken([&](const AnsiString& token) { file_->Rename(OwnName(target, token, L".bak")); });
    } catch (const Exception&) {
      Discard();
      throw;
    }
  }
  Backup(const Backup&) = delete;
  Backup& operator=(const Backup&) = delete;
  ~Backup() {
    if (!keep_) Discard();
  }

  void Keep() { keep_ = true; }

 private:
  void Discard() {
    try {
      file_->DeleteOnClose();
    } catch (const EOSError&) {
      // Stays for the user: it holds the complete old text or is a ".zvtmp".
    }
    file_.reset();
  }

  std::optional<TFileStream> file_;
  bool keep_ = false;
};

// Writes the copy where the disk has room for it and for the growth; none where it cannot be made.
void MakeBackup(std::optional<Backup>& backup, const TFileStream& target, const AnsiString& old,
                std::size_t newSize) {
  try {
    if (Fits(target.FreeSpace(), old.size(), newSize > old.size() ? newSize - old.size() : 0)) {
      backup.emplace(target.FinalName(), old);
    }
  } catch (const Exception&) {
    // No copy: the file is rewritten as a plain write would.
  }
}

}  // namespace

AnsiString RandomSaveToken() {
  // 32 bits that differ between saves, processes and machines: the performance counter, the tick
  // count and the process stirred (splitmix64).
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  std::uint64_t mixed = static_cast<std::uint64_t>(counter.QuadPart) ^ (GetTickCount64() << 32) ^
                        (std::uint64_t{GetCurrentProcessId()} << 48);
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
  return HexText((mixed ^ (mixed >> 31)) & 0xFFFFFFFFu, 8);
}

void SaveFileSafely(const AnsiString& fileName, const AnsiString& content) {
  TFileStream target(fileName, fmOpenOrCreate | fmShareExclusive);
  std::optional<AnsiString> old;
  try {
    old = target.ReadWhole();
  } catch (const EReadError&) {
    // Neither copied nor put back: written as a plain write would.
  } catch (const EOutOfMemory&) {
    // The same: a plain write needs no memory for it.
  }
  std::optional<Backup> backup;
  if (old) MakeBackup(backup, target, *old, content.size());
  try {
    target.WriteWhole(content);
  } catch (const EWriteError&) {
    try {
      if (old) target.WriteWhole(*old);
    } catch (const EWriteError&) {
      if (backup) backup->Keep();
    }
    throw;
  }
}
