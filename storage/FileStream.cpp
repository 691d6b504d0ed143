#include "storage/FileStream.h"

#include <algorithm>

#include "rtl/HexText.h"
#include "storage/StreamErrors.h"

namespace {

// Attributes of a file that CreateFileA with CREATE_ALWAYS refuses to empty, with
// ERROR_ACCESS_DENIED. Checked on the open file, because Wine lets hidden and system files be
// emptied, and a program run as root ignores read-only.
constexpr DWORD RefusedAttributes =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// Every failure of a call raises the error of its operation with the code that GetLastError gives
// right after the call.
template <typename Error>
[[noreturn]] void Fail(const AnsiString& message) {
  throw Error(message, GetLastError());
}

[[noreturn]] void FailOnSystem() {
  const DWORD error = GetLastError();
  throw EOSError(Format(Messages::SystemError, HexText(error, 8)), error);
}

void Check(BOOL succeeded) {
  if (!succeeded) FailOnSystem();
}

// Room for the current user's SID, aligned for the structure that holds it.
union UserOfToken {
  TOKEN_USER user;
  BYTE bytes[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
};

// Room for an access list of one entry for such a SID, aligned likewise.
union OneAceList {
  ACL list;
  BYTE bytes[sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + SECURITY_MAX_SID_SIZE];
};

}  // namespace

TFileStream::TFileStream(const AnsiString& fileName, unsigned mode) {
  const DWORD share = (mode & fmShareDenyWrite) ? FILE_SHARE_READ : 0;
  if ((mode & 0x3) == fmOpenRead) {
    handle_ = FileHandle(
        CreateFileA(fileName.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle_.IsOpen()) Fail<EFOpenError>(Format(Messages::FileOpenError, fileName));
    return;
  }
  const AnsiString refusal = Format(Messages::FileCreateError, fileName);
  handle_ = FileHandle(CreateFileA(fileName.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle_.IsOpen()) Fail<EFCreateError>(refusal);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle_.Get(), &info)) Fail<EFCreateError>(refusal);
  if (info.dwFileAttributes & RefusedAttributes) throw EFCreateError(refusal, ERROR_ACCESS_DENIED);
}

TFileStream TFileStream::CreatePrivate(const WideName& fileName) {
  HANDLE token = nullptr;
  Check(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  const FileHandle tokenOwner(token);
  UserOfToken user;
  DWORD size = 0;
  Check(GetTokenInformation(token, TokenUser, &user, sizeof user, &size));
  // Writing alone, for the current user: Wine turns a user's right to read into the group's too,
  // and deletes no file that no one may write. The owner keeps the right to change the list, and
  // so to read the file, on Windows as on Linux.
  OneAceList access;
  SECURITY_DESCRIPTOR descriptor;
  Check(InitializeAcl(&access.list, sizeof access, ACL_REVISION) &&
        AddAccessAllowedAce(&access.list, ACL_REVISION, FILE_GENERIC_WRITE | DELETE, user.user.User.Sid) &&
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
        SetSecurityDescriptorDacl(&descriptor, TRUE, &access.list, FALSE));
  SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
  FileHandle file(CreateFileW(fileName.data(), GENERIC_WRITE | DELETE, 0, &attributes, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  Check(file.IsOpen());
  return TFileStream(std::move(file));
}

std::int64_t TFileStream::Size() const {
  LARGE_INTEGER size{};
  Check(GetFileSizeEx(handle_.Get(), &size));
  return size.QuadPart;
}

std::int64_t TFileStream::Position() const {
  LARGE_INTEGER position{};
  Check(SetFilePointerEx(handle_.Get(), LARGE_INTEGER{}, &position, FILE_CURRENT));
  return position.QuadPart;
}

void TFileStream::Seek(std::int64_t position) {
  LARGE_INTEGER target{};
  target.QuadPart = position;
  Check(SetFilePointerEx(handle_.Get(), target, nullptr, FILE_BEGIN));
}

DWORD TFileStream::Read(void* buffer, DWORD count) {
  DWORD delivered = 0;
  if (!Transfer.Read(handle_.Get(), buffer, count, &delivered, nullptr)) Fail<EReadError>(Messages::StreamReadError);
  return delivered;
}

AnsiString TFileStream::ReadWhole() {
  LARGE_INTEGER size{}, start{};
  if (!GetFileSizeEx(handle_.Get(), &size) || !SetFilePointerEx(handle_.Get(), start, nullptr, FILE_BEGIN)) {
    Fail<EReadError>(Messages::StreamReadError);
  }
  // Too large, or short (the file shrank meanwhile): no call failed, so there is no code.
  if (size.QuadPart >= TooLargeFileSize) throw EReadError(Messages::StreamReadError);
  AnsiString bytes = TextOfSize(static_cast<std::size_t>(size.QuadPart));
  if (Read(bytes.data(), static_cast<DWORD>(bytes.size())) != bytes.size()) throw EReadError(Messages::StreamReadError);
  return bytes;
}

void TFileStream::WriteWhole(const AnsiString& bytes) {
  const HANDLE file = handle_.Get();
  const auto fail = [] { Fail<EWriteError>(Messages::StreamWriteError); };
  if (!SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_BEGIN)) fail();
  if (!bytes.empty()) {
    DWORD written = 0;
    if (!Transfer.Write(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) fail();
    if (written != bytes.size()) throw EWriteError(Messages::StreamWriteError);  // short, though no call failed
  }
  // Cut only a longer file: Wine fails to set the end of a file on a full disk even where the
  // end stays.
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) fail();
  if (size.QuadPart > static_cast<std::int64_t>(bytes.size()) && !SetEndOfFile(file)) fail();
  if (!FlushFileBuffers(file)) fail();
}

WideName TFileStream::FinalName() const {
  constexpr DWORD Form = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
  const DWORD capacity = GetFinalPathNameByHandleW(handle_.Get(), nullptr, 0, Form);  // with the final NUL
  Check(capacity != 0);
  WideName name(capacity, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(handle_.Get(), name.data(), capacity, Form);
  Check(length != 0 && length < capacity);
  name.resize(length + 1);
  return name;
}

std::uint64_t TFileStream::FreeSpace() const {
  WideName folder = FinalName();
  const auto lastBackslash = std::find(folder.rbegin(), folder.rend(), L'\\');
  folder.erase(lastBackslash.base(), folder.end());
  folder.push_back(L'\0');
  ULARGE_INTEGER available{};
  Check(GetDiskFreeSpaceExW(folder.data(), &available, nullptr, nullptr));
  return available.QuadPart;
}

void TFileStream::Rename(const WideName& fullName) {
  // The system's own form of a full name: "\??\" in place of "\\?\".
  WideName name(fullName);
  if (name.size() > 4 && std::equal(name.begin(), name.begin() + 4, L"\\\\?\\")) name[1] = L'?';
  const DWORD nameBytes = static_cast<DWORD>((name.size() - 1) * sizeof(wchar_t));
  // FILE_RENAME_INFO ends in the name; a vector of it gives the room and the alignment.
  std::vector<FILE_RENAME_INFO> info(1 + (nameBytes + sizeof(FILE_RENAME_INFO) - 1) / sizeof(FILE_RENAME_INFO));
  info[0].ReplaceIfExists = FALSE;
  info[0].RootDirectory = nullptr;
  info[0].FileNameLength = nameBytes;
  std::copy(name.begin(), name.end(), info[0].FileName);
  Check(SetFileInformationByHandle(handle_.Get(), FileRenameInfo, info.data(),
                                   static_cast<DWORD>(info.size() * sizeof(FILE_RENAME_INFO))));
}

void TFileStream::DeleteOnClose() {
  FILE_DISPOSITION_INFO disposition{TRUE};
  Check(SetFileInformationByHandle(handle_.Get(), FileDispositionInfo, &disposition, sizeof disposition));
  // Emptied too: a folder that takes no deletion (append-only) keeps the file, but then no text.
  Check(SetFilePointerEx(handle_.Get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN) && SetEndOfFile(handle_.Get()));
}
