// Replaces a file's content safely: the new bytes go to a new file in the same folder, which is
// moved over the target only once it is complete. Until then the target stays untouched and held
// by this program alone; a replacement that does not finish leaves everything as it was.
#pragma once
#include <optional>

#include "storage/FileHandle.h"
#include "storage/FileStream.h"

class FileReplacement {
 public:
  // Takes the target for this program alone and creates the new file. EFCreateError (with the
  // target's name) for a missing folder, an invalid name, a folder, a read-only, hidden or system
  // file, a file another program holds open, or when the new file cannot be made.
  explicit FileReplacement(const AnsiString& targetName);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // Removes the new file, and a target that did not exist before, unless Commit succeeded.
  ~FileReplacement();

  // Writes the whole content in one call and makes it durable; EWriteError when short.
  void Write(const AnsiString& content);
  // Moves the new file over the target; EFCreateError with the target's name when that fails.
  void Commit();

 private:
  void TakeTarget();
  void Discard() noexcept;
  void CreateNewFile();
  [[noreturn]] void RefuseTarget() const;

  AnsiString targetName_;
  AnsiString newFileName_;
  DWORD targetAttributes_ = FILE_ATTRIBUTE_NORMAL;
  bool targetExisted_ = false;
  bool committed_ = false;
  FileHandle target_;
  std::optional<TFileStream> newFile_;
};
