#include "storage/FileReplacement.h"

#include <atomic>
#include <cstdio>

#include "storage/StreamErrors.h"

namespace {

// Attributes for which CreateFileA with CREATE_ALWAYS refuses a file (checked here because Wine
// lets hidden and system files be replaced, and a program run as root ignores read-only).
constexpr DWORD kRefusedAttributes =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// The folder part of a file name, with its final separator ("" for a name without folder).
AnsiString FolderOf(const AnsiString& fileName) {
  const auto separator = fileName.find_last_of("\\/:");
  return separator == AnsiString::npos ? AnsiString() : fileName.substr(0, separator + 1);
}

// A name in the folder that no file has yet: unique to this process and to this call.
AnsiString UnusedFileName(const AnsiString& folder) {
  static std::atomic<unsigned> counter{0};
  char name[48];
  do {
    std::snprintf(name, sizeof name, "zvsave-%lx-%x.tmp", GetCurrentProcessId(), counter++);
  } while (GetFileAttributesA((folder + name).c_str()) != INVALID_FILE_ATTRIBUTES);
  return folder + name;
}

}  // namespace

FileReplacement::FileReplacement(const AnsiString& targetName) : targetName_(targetName) {
  TakeTarget();
  try {
    CreateNewFile();
  } catch (...) {
    Discard();
    throw;
  }
}

FileReplacement::~FileReplacement() {
  if (!committed_) Discard();
}

void FileReplacement::Discard() noexcept {
  newFile_.reset();
  if (!newFileName_.empty()) DeleteFileA(newFileName_.c_str());
  target_.Close();
  if (!targetExisted_) DeleteFileA(targetName_.c_str());
}

void FileReplacement::RefuseTarget() const {
  throw EFCreateError(Format(Messages::FileCreateError, targetName_));
}

// Opening without truncation, shared with no one, fails just where creating the file would:
// for a missing folder, an invalid name, or a file another program has open in any way.
void FileReplacement::TakeTarget() {
  const DWORD attributes = GetFileAttributesA(targetName_.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & kRefusedAttributes) RefuseTarget();
    targetAttributes_ = attributes;
  }
  target_ = FileHandle(CreateFileA(targetName_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!target_.IsOpen()) RefuseTarget();
  targetExisted_ = GetLastError() == ERROR_ALREADY_EXISTS;
}

void FileReplacement::CreateNewFile() {
  newFileName_ = UnusedFileName(FolderOf(targetName_));
  try {
    newFile_.emplace(newFileName_, fmCreate);
  } catch (const EFCreateError&) {
    newFileName_.clear();
    RefuseTarget();
  }
}

void FileReplacement::Write(const AnsiString& content) {
  if (!content.empty()) newFile_->WriteBuffer(content.data(), static_cast<DWORD>(content.size()));
  newFile_->Flush();
}

void FileReplacement::Commit() {
  if (targetExisted_) SetFileAttributesA(newFileName_.c_str(), targetAttributes_);
  newFile_.reset();
  // Wine refuses to move over a file that is still open, whatever its sharing, so let go first.
  target_.Close();
  if (!MoveFileExA(newFileName_.c_str(), targetName_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    RefuseTarget();
  }
  committed_ = true;
}
