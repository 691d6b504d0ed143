/*
 * Creates a file under a name made from the process id, fills it and moves it to its target. Write
 * needs the stream that MoveTo closes, so it must come first.
 */
#include "storage/NewContentFile.h"

#include "storage/FileNames.h"
#include "storage/OwnFiles.h"

NewContentFile::NewContentFile(const AnsiString& folder) : name_(NewContentName(folder, GetCurrentProcessId())) {
  if (!FitsMaxPath(name_)) return;
  FileHandle file(CreateFileA(name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return;
  stream_.emplace(std::move(file));
  created_ = true;
}

NewContentFile::~NewContentFile() {
  // A name that could not be created may be another's file, so it is not deleted.
  if (!IsOpen() || moved_) return;
  stream_.reset();
  DeleteFileA(name_.c_str());
}

void NewContentFile::Write(const AnsiString& content) {
  if (!content.empty()) stream_->WriteBuffer(content.data(), static_cast<DWORD>(content.size()));
  stream_->Flush();
}

bool NewContentFile::MoveTo(const AnsiString& targetName, DWORD attributes, bool overExisting) {
  // The handle shares the file with no one and would block the move.
  stream_.reset();
  SetFileAttributesA(name_.c_str(), attributes);
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (overExisting ? MOVEFILE_REPLACE_EXISTING : 0);
  moved_ = MoveFileExA(name_.c_str(), targetName.c_str(), flags);
  // A read-only attribute would keep the destructor from deleting the file.
  if (!moved_) SetFileAttributesA(name_.c_str(), FILE_ATTRIBUTE_NORMAL);
  return moved_;
}
