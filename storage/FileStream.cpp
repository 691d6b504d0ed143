#include "storage/FileStream.h"

#include "storage/StreamErrors.h"

namespace {

FileHandle OpenFile(const AnsiString& fileName, unsigned mode) {
  if (mode == fmCreate) {
    return FileHandle(CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  const DWORD share = (mode & fmShareDenyWrite) ? FILE_SHARE_READ : 0;
  return FileHandle(CreateFileA(fileName.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

TFileStream::TFileStream(const AnsiString& fileName, unsigned mode) : handle_(OpenFile(fileName, mode)) {
  if (handle_.IsOpen()) return;
  if (mode == fmCreate) throw EFCreateError(Format(Messages::FileCreateError, fileName));
  throw EFOpenError(Format(Messages::FileOpenError, fileName));
}

std::int64_t TFileStream::Size() const {
  LARGE_INTEGER size{};
  GetFileSizeEx(handle_.Get(), &size);
  return size.QuadPart;
}

std::int64_t TFileStream::Position() const {
  LARGE_INTEGER position{};
  SetFilePointerEx(handle_.Get(), LARGE_INTEGER{}, &position, FILE_CURRENT);
  return position.QuadPart;
}

void TFileStream::Seek(std::int64_t position) {
  LARGE_INTEGER target{};
  target.QuadPart = position;
  SetFilePointerEx(handle_.Get(), target, nullptr, FILE_BEGIN);
}

DWORD TFileStream::Read(void* buffer, DWORD count) {
  DWORD delivered = 0;
  if (!Transfer.Read(handle_.Get(), buffer, count, &delivered, nullptr)) return 0;
  return delivered;
}

void TFileStream::WriteBuffer(const void* buffer, DWORD count) {
  DWORD written = 0;
  if (!Transfer.Write(handle_.Get(), buffer, count, &written, nullptr) || written != count) {
    throw EWriteError(Messages::StreamWriteError);
  }
}

void TFileStream::Flush() {
  if (!FlushFileBuffers(handle_.Get())) throw EWriteError(Messages::StreamWriteError);
}
