// How a save works. First of all, the working files that earlier saves of the same target left
// behind are removed; no other file is ever touched. Then the target is opened for this program
// alone, so that a save is refused just where creating the file would be, and no other save of it
// runs meanwhile. A symbolic link is followed: the file it leads to is the target, and the link
// stays.
//
// The usual route: the new content goes to a working file beside the target, named after it
// (OwnFiles.h), when that file gets the target's security as it is made (else it is deleted
// while still empty). Once written and flushed, ReplaceFile puts it in the target's place, which
// keeps the target's attributes, streams, security, creation time and identity. A new name is
// made the same way, the complete working file given the free name, so a new name never appears
// incomplete.
//
// In place, where a new file would change more than the content (further hard links, a security the
// new file does not get), has no room, or cannot be made or moved, or where the folder keeps a
// working file that it let no one delete (append-only): the old content is read into memory and,
// when the disk has room for it and for what the file grows by, copied to a backup beside the
// target that only the current user can open from its first byte on, written under a working name
// and renamed only once complete. Then the file is rewritten from its start and cut behind the
// content. A failed write puts the old bytes back; the backup is deleted once the file is complete,
// and stays only when that failed or the program was ended meanwhile. Without room for a backup, or
// in a folder that takes no deletion, the file is rewritten all the same, as a plain write would.
#include "storage/SafeSave.h"

#include <optional>

#include "rtl/FileNames.h"
#include "storage/FileStream.h"
#include "storage/FileSystem.h"
#include "storage/OwnFiles.h"
#include "storage/StreamErrors.h"

namespace {

// Attributes for which CreateFileA with CREATE_ALWAYS refuses a file (checked here because Wine
// lets hidden and system files be replaced, and a program run as root ignores read-only).
constexpr DWORD RefusedAttributes =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Tries enough tokens to pass any leftovers of the same names.
constexpr int TokenTries = 16;

[[noreturn]] void Refuse(const AnsiString& fileName, DWORD systemError) {
  throw EFCreateError(Format(Messages::FileCreateError, fileName), systemError);
}

// A file of the save's own beside the target, deleted at the end of its scope unless it was
// moved to a name of its own.
class OwnFile {
 public:
  // Creates the working file; EOSError when the folder takes none.
  OwnFile(OwnFileNames& names, const AnsiString& security) {
    for (int tries = 1;; ++tries, names.DrawAnotherToken()) {
      try {
        stream_.emplace(CreateOwnFile(names.Working(), security));
        name_ = names.Working();
        return;
      } catch (const EOSError& error) {
        if (error.SystemError != ERROR_FILE_EXISTS || tries == TokenTries) throw;
      }
    }
  }
  OwnFile(const OwnFile&) = delete;
  OwnFile& operator=(const OwnFile&) = delete;
  ~OwnFile() {
    if (name_.empty()) return;
    stream_.reset();
    DeleteWherePossible(name_);  // else the next save of the target tries again
  }

  const AnsiString& Name() const { return name_; }
  HANDLE Handle() const { return stream_->Handle(); }

  // Writes the whole content, makes it durable and closes the file; EWriteError.
  void Write(const AnsiString& content) {
    stream_->WriteWhole(content);
    stream_->Close();
  }
  // Moves the complete file to a free name, which then is no longer this scope's to delete.
  void MoveTo(const AnsiString& name) {
    MoveToFreeName(name_, name);
    Release();
  }
  // The same to the name the user gave a new file.
  void MoveToNew(const AnsiString& name) {
    MoveToNewName(name_, name);
    Release();
  }
  // The file has taken the target's place.
  void Release() { name_.clear(); }

 private:
  std::optional<TFileStream> stream_;
  AnsiString name_;
};

// A complete copy of the old content beside the target, while it is rewritten in place.
class Backup {
 public:
  Backup(OwnFileNames& names, const AnsiString& old) {
    try {
      OwnFile file(names, OwnerOnlySecurity());
      file.Write(old);
      file.MoveTo(names.Backup());
      name_ = names.Backup();
    } catch (const Exception&) {
      // No backup: the file is rewritten as a plain write would.
    }
  }
  Backup(const Backup&) = delete;
  Backup& operator=(const Backup&) = delete;
  ~Backup() {
    if (!name_.empty() && !keep_) DeleteWherePossible(name_);
  }

  void Keep() { keep_ = true; }

 private:
  AnsiString name_;
  bool keep_ = false;
};

void RewriteInPlace(FileHandle target, const AnsiString& finalName, const AnsiString& content, bool withBackup) {
  TFileStream stream(std::move(target));
  AnsiString old;
  try {
    old = stream.ReadWhole();
  } catch (const EReadError&) {
    // An old content that cannot be read back (2 GiB or more, or a failing read) can be neither
    // copied nor restored: the file is written as a plain write would.
    return stream.WriteWhole(content);
  }
  const std::uint64_t growth = content.size() > old.size() ? content.size() - old.size() : 0;
  std::optional<Backup> backup;
  if (withBackup && HasRoomFor(ExtractFilePath(finalName), old.size() + growth)) {
    OwnFileNames names(finalName);
    backup.emplace(names, old);
  }
  try {
    stream.WriteWhole(content);
  } catch (const EWriteError&) {
    try {
      // The blocks the old bytes need are the file's already, so this works on a full disk too.
      stream.WriteWhole(old);
    } catch (const EWriteError&) {
      if (backup) backup->Keep();
    }
    throw;
  }
}

// The usual route for an existing target. False, with the target open again, where the file is
// to be rewritten in place instead.
bool ReplaceWithNewFile(FileHandle& target, const AnsiString& fileName, const AnsiString& finalName,
                        const AnsiString& security, const AnsiString& content) {
  if (LinkCountOf(target.Get()) != 1 || !HasRoomFor(ExtractFilePath(finalName), content.size())) return false;
  OwnFileNames names(finalName);
  std::optional<OwnFile> file;
  try {
    file.emplace(names, AnsiString());
    if (SecurityOf(file->Handle()) != security) return false;
    file->Write(content);
  } catch (const EOSError&) {
    return false;
  } catch (const EWriteError&) {
    return false;  // the disk ran full after all: in place, the working file gone, may fit
  }
  // ReplaceFile opens the target itself.
  target.Close();
  try {
    ReplaceFileWith(finalName, file->Name());
    file->Release();
    return true;
  } catch (const EOSError& error) {
    // The system may have removed the target's name before failing to move the new file there.
    if (error.SystemError == ERROR_UNABLE_TO_MOVE_REPLACEMENT && !NameExists(finalName)) {
      file->MoveTo(finalName);
      return true;
    }
  }
  try {
    target = OpenExclusively(finalName, OPEN_EXISTING);
  } catch (const EOSError& error) {
    Refuse(fileName, error.SystemError);
  }
  return false;
}

void SaveOverExisting(const AnsiString& fileName, FileHandle target, const AnsiString& content) {
  const AnsiString finalName = FinalNameOf(target.Get());
  // Those beside the file a link leads to. One that could not be removed shows a folder that
  // takes no deletion: there no new file can take the target's place, and any file of the save's
  // own would only stay beside it.
  const bool ownFilesGo = OwnFileNames(finalName).RemoveEarlierWorkingFiles();
  const AnsiString security = SecurityOf(target.Get());
  if (ownFilesGo && ReplaceWithNewFile(target, fileName, finalName, security, content)) return;
  RewriteInPlace(std::move(target), finalName, content, ownFilesGo);
}

void SaveAsNew(const AnsiString& fileName, const AnsiString& content) {
  const AnsiString fullName = FullNameOf(fileName);
  OwnFileNames names(fullName);
  std::optional<OwnFile> file;
  try {
    file.emplace(names, AnsiString());
  } catch (const EOSError& error) {
    Refuse(fileName, error.SystemError);
  }
  file->Write(content);
  try {
    file->MoveToNew(fullName);
  } catch (const EOSError&) {
    // The name is taken after all, by a symbolic link whose target is missing (or by a file made
    // meanwhile), or the folder's entries cannot be renamed: the file is created under its name,
    // through the link, and saved over.
    file.reset();
    try {
      return SaveOverExisting(fileName, OpenExclusively(fileName, OPEN_ALWAYS), content);
    } catch (const EOSError& error) {
      Refuse(fileName, error.SystemError);
    }
  }
}

}  // namespace

void SaveFileSafely(const AnsiString& fileName, const AnsiString& content) {
  const DWORD attributes = GetFileAttributesA(fileName.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & RefusedAttributes)) Refuse(fileName, 0);
  // Before the target is held: a save ended between giving the new file the target's name and
  // taking its working name away left a second name of the target, which cannot be deleted
  // while the target is open.
  try {
    OwnFileNames(FullNameOf(fileName)).RemoveEarlierWorkingFiles();
  } catch (const EOSError&) {
    // No full name: the refusal follows below.
  }
  // Opening without sharing fails just where creating the file would: for a missing folder, an
  // invalid name, or a file another program has open in any way.
  std::optional<FileHandle> target;
  try {
    target = OpenExclusively(fileName, OPEN_EXISTING);
  } catch (const EOSError& error) {
    if (error.SystemError != ERROR_FILE_NOT_FOUND) Refuse(fileName, error.SystemError);
  }
  try {
    if (target) return SaveOverExisting(fileName, std::move(*target), content);
    SaveAsNew(fileName, content);
  } catch (const EOSError& error) {
    Refuse(fileName, error.SystemError);
  }
}
