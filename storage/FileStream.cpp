#include "storage/FileStream.h"

#include "rtl/HexText.h"
#include "storage/StreamErrors.h"

namespace {

// The memo's text length is an int: a file from this size on cannot be its text.
constexpr std::int64_t TooLargeSize = std::int64_t{1} << 31;

[[noreturn]] void FailToWrite(DWORD error) { throw EWriteError(Messages::StreamWriteError, error); }

}  // namespace

EOSError LastSystemError() {
  const DWORD error = GetLastError();
  return EOSError(Format(Messages::SystemError, HexText(error, 8)), error);
}

TFileStream::TFileStream(const AnsiString& fileName, unsigned mode)
    : handle_(CreateFileA(fileName.c_str(), GENERIC_READ, (mode & fmShareDenyWrite) ? FILE_SHARE_READ : 0, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (!handle_.IsOpen()) throw EFOpenError(Format(Messages::FileOpenError, fileName), GetLastError());
}

std::int64_t TFileStream::Size() const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle_.Get(), &size)) throw LastSystemError();
  return size.QuadPart;
}

std::int64_t TFileStream::Position() const {
  LARGE_INTEGER position{};
  if (!SetFilePointerEx(handle_.Get(), LARGE_INTEGER{}, &position, FILE_CURRENT)) throw LastSystemError();
  return position.QuadPart;
}

void TFileStream::Seek(std::int64_t position) {
  LARGE_INTEGER target{};
  target.QuadPart = position;
  if (!SetFilePointerEx(handle_.Get(), target, nullptr, FILE_BEGIN)) throw LastSystemError();
}

DWORD TFileStream::Read(void* buffer, DWORD count) {
  DWORD delivered = 0;
  if (!Transfer.Read(handle_.Get(), buffer, count, &delivered, nullptr)) return 0;
  return delivered;
}

AnsiString TFileStream::ReadWhole() {
  const std::int64_t size = Size();
  if (size >= TooLargeSize) throw EReadError(Messages::StreamReadError);
  Seek(0);
  AnsiString bytes = TextOfSize(static_cast<std::size_t>(size));
  DWORD delivered = 0;
  if (!Transfer.Read(handle_.Get(), bytes.data(), static_cast<DWORD>(size), &delivered, nullptr)) {
    throw EReadError(Messages::StreamReadError, GetLastError());
  }
  if (delivered != size) throw EReadError(Messages::StreamReadError);
  return bytes;
}

void TFileStream::WriteWhole(const AnsiString& bytes) {
  const HANDLE file = handle_.Get();
  if (!SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN)) FailToWrite(GetLastError());
  if (!bytes.empty()) {
    DWORD written = 0;
    if (!Transfer.Write(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
      FailToWrite(GetLastError());
    }
    if (written != bytes.size()) FailToWrite(0);
  }
  // Cut only a longer file: Wine fails to set the end of a file on a full disk even where the
  // end stays.
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) FailToWrite(GetLastError());
  if (size.QuadPart > static_cast<std::int64_t>(bytes.size()) && !SetEndOfFile(file)) FailToWrite(GetLastError());
  if (!FlushFileBuffers(file)) FailToWrite(GetLastError());
}
