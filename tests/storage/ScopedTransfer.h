// Replaces the file stream's transfer calls until the end of the scope.
#pragma once
#include "storage/FileStream.h"

class ScopedTransfer {
 public:
  explicit ScopedTransfer(FileTransfer transfer) { TFileStream::Transfer = transfer; }
  ScopedTransfer(const ScopedTransfer&) = delete;
  ScopedTransfer& operator=(const ScopedTransfer&) = delete;
  ~ScopedTransfer() { TFileStream::Transfer = FileTransfer{}; }
};
