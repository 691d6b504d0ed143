// The new content of a notes file in a file of its own beside it, moved over the notes file only
// once complete: until then the notes file stays untouched.
#pragma once
#include <optional>

#include "storage/FileStream.h"

class NewContentFile {
 public:
  // Creates the file in the folder, for this program alone; IsOpen() tells whether that worked
  // (it fails when the name would not fit MAX_PATH or no file can be made there).
  explicit NewContentFile(const AnsiString& folder);
  NewContentFile(const NewContentFile&) = delete;
  NewContentFile& operator=(const NewContentFile&) = delete;
  // Deletes the file unless it was moved.
  ~NewContentFile();

  bool IsOpen() const { return created_; }
  HANDLE Handle() const { return stream_->Handle(); }

  // Writes the whole content in one call and makes it durable; EWriteError when short.
  void Write(const AnsiString& content);
  // Closes the file, gives it the attributes and moves it to the target name, over an existing
  // file only when asked to. False when the move fails; the file is deleted then.
  bool MoveTo(const AnsiString& targetName, DWORD attributes, bool overExisting);

 private:
  AnsiString name_;
  std::optional<TFileStream> stream_;
  bool created_ = false;
  bool moved_ = false;
};
