/*
 * Opens, creates, names, moves, replaces and deletes files for callers that hold ANSI names. Most
 * functions pass names through WideName to the wide system calls, so that full paths may exceed
 * MAX_PATH. Failures mostly become exceptions through Check, while the queries and
 * DeleteWherePossible answer in their result. Security descriptors travel as binary strings:
 * SecurityOf or OwnerOnlySecurity produces one and CreateOwnFile applies it to a new file.
 */
#include "storage/FileSystem.h"

#include <algorithm>
#include <string_view>

#include "storage/StreamErrors.h"

namespace {

// The name as the wide functions take it, NUL-terminated: the long form for a full name, as it is
// otherwise. (A vector rather than std::wstring, whose library code the program does not need.)
std::vector<wchar_t> WideName(const AnsiString& fileName) {
  // One wide character per ANSI byte is always enough, so the resize below only shrinks the vector
  // and the pointer into it stays valid.
  std::vector<wchar_t> wide(fileName.size() + 8, L'\0');
  wchar_t* name = wide.data() + 8;  // room for the widest prefix, \\?\UNC\ (8 characters)
  const int length = MultiByteToWideChar(CP_ACP, 0, fileName.data(), static_cast<int>(fileName.size()), name,
                                         static_cast<int>(fileName.size()));
  wide.resize(8 + length);
  const auto startsWith = [&](std::wstring_view prefix) { return std::wstring_view(name, length).starts_with(prefix); };
  std::wstring_view prefix;
  // This test must precede the next one, since a name already in long form also starts with two
  // backslashes and would get a second prefix.
  if (startsWith(L"\\\\?\\")) {
    prefix = L"";
  } else if (startsWith(L"\\\\")) {
    prefix = L"\\\\?\\UNC";  // the name's own leading backslash pair loses one
    ++name;
  } else if (length >= 3 && name[1] == L':' && name[2] == L'\\') {
    prefix = L"\\\\?\\";
  }
  // Drops the unused part of the gap so that the prefix ends right where the name begins. For C:\a
  // the offset is 8 and the prefix 4 long, so 4 characters go; for \\server\share the offset is 9
  // and the prefix 7 long, so 2 go and the result is \\?\UNC\server\share.
  wide.erase(wide.begin(), wide.begin() + (name - wide.data()) - prefix.size());
  std::copy(prefix.begin(), prefix.end(), wide.begin());
  wide.push_back(L'\0');
  return wide;
}

AnsiString AnsiNameOf(const wchar_t* name) {
  const int length = WideCharToMultiByte(CP_ACP, 0, name, -1, nullptr, 0, nullptr, nullptr);
  // The measured length counts the final NUL, which the second call writes over the string's own
  // terminator.
  AnsiString ansi(length > 0 ? length - 1 : 0, '\0');
  WideCharToMultiByte(CP_ACP, 0, name, -1, ansi.data(), length, nullptr, nullptr);
  return ansi;
}

void Check(BOOL succeeded) {
  if (!succeeded) throw LastSystemError();
}

}  // namespace

FileHandle OpenExclusively(const AnsiString& fileName, DWORD creation) {
  FileHandle file(CreateFileA(fileName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, creation,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  Check(file.IsOpen());
  return file;
}

// CREATE_NEW makes a taken name an error instead of opening what is there. An empty security
// string leaves the new file with the system's default protection, and READ_CONTROL lets
// SecurityOf work on the returned handle.
FileHandle CreateOwnFile(const AnsiString& fileName, const AnsiString& security) {
  SECURITY_ATTRIBUTES attributes{sizeof attributes, const_cast<char*>(security.data()), FALSE};
  FileHandle file(CreateFileW(WideName(fileName).data(), GENERIC_READ | GENERIC_WRITE | READ_CONTROL, 0,
                              security.empty() ? nullptr : &attributes, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  Check(file.IsOpen());
  return file;
}

AnsiString FullNameOf(const AnsiString& fileName) {
  AnsiString full(MAX_PATH, '\0');
  const DWORD length = GetFullPathNameA(fileName.c_str(), MAX_PATH, full.data(), nullptr);
  // On success the length leaves out the final NUL; for a buffer too small it is the size needed,
  // hence the upper bound.
  Check(length != 0 && length < MAX_PATH);
  full.resize(length);
  return full;
}

AnsiString FinalNameOf(HANDLE file) {
  constexpr DWORD Form = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
  const DWORD capacity = GetFinalPathNameByHandleW(file, nullptr, 0, Form);  // with the final NUL
  Check(capacity != 0);
  std::vector<wchar_t> name(capacity, L'\0');
  const DWORD length = GetFinalPathNameByHandleW(file, name.data(), capacity, Form);
  Check(length != 0 && length < capacity);
  return AnsiNameOf(name.data());
}

DWORD LinkCountOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  Check(GetFileInformationByHandle(file, &info));
  return info.nNumberOfLinks;
}

AnsiString SecurityOf(HANDLE file) {
  constexpr SECURITY_INFORMATION Parts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  DWORD size = 0;
  GetKernelObjectSecurity(file, Parts, nullptr, 0, &size);
  Check(size != 0);
  AnsiString descriptor(size, '\0');
  Check(GetKernelObjectSecurity(file, Parts, descriptor.data(), size, &size));
  descriptor.resize(size);
  return descriptor;
}

// Builds a descriptor whose access list has one entry, giving the current user reading, writing
// and deletion. The pieces are first linked by pointers into local buffers, then copied into one
// self-relative block that outlives them.
AnsiString OwnerOnlySecurity() {
  HANDLE token = nullptr;
  Check(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  const FileHandle tokenOwner(token);
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  AnsiString user(size, '\0');
  Check(size != 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size));
  // Points into the user buffer, which must therefore stay alive until the entry has been added.
  const PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
  // The entry structure already includes the first four bytes of the SID, so this is slightly more
  // than needed: a 28-byte SID gives 8 + 12 + 28 = 48 bytes.
  AnsiString acl(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid), '\0');
  const auto dacl = reinterpret_cast<ACL*>(acl.data());
  SECURITY_DESCRIPTOR absolute{};
  Check(InitializeAcl(dacl, static_cast<DWORD>(acl.size()), ACL_REVISION) &&
        AddAccessAllowedAce(dacl, ACL_REVISION, FILE_GENERIC_READ | FILE_GENERIC_WRITE | DELETE, sid) &&
        InitializeSecurityDescriptor(&absolute, SECURITY_DESCRIPTOR_REVISION) &&
        SetSecurityDescriptorDacl(&absolute, TRUE, dacl, FALSE));
  // Reset because size still holds the token data's length, and the next call is meant only to
  // measure.
  size = 0;
  MakeSelfRelativeSD(&absolute, nullptr, &size);
  AnsiString descriptor(size, '\0');
  Check(size != 0 && MakeSelfRelativeSD(&absolute, descriptor.data(), &size));
  return descriptor;
}

// Looks up the directory entry without opening the file, so a file held exclusively is found too.
// A failed search counts as no such name.
bool NameExists(const AnsiString& fileName) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(WideName(fileName).data(), &entry);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

std::vector<AnsiString> NamesMatching(const AnsiString& pattern) {
  std::vector<AnsiString> names;
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(WideName(pattern).data(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // The entry holds a bare name without its folder, and matching folders are listed as well.
    names.push_back(AnsiNameOf(entry.cFileName));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

bool HasRoomFor(const AnsiString& folder, std::uint64_t bytes) {
  constexpr std::uint64_t Block = 4096;
  ULARGE_INTEGER available{};
  // The temporary wide name lives until the whole condition is evaluated, so its pointer is valid
  // during the call.
  if (!GetDiskFreeSpaceExW(folder.empty() ? nullptr : WideName(folder).data(), &available, nullptr, nullptr)) {
    return false;
  }
  // For 5000 bytes this asks for 8192 + 4096 = 12288; even an empty file needs 4096.
  return available.QuadPart >= (bytes + Block - 1) / Block * Block + Block;
}

void MoveToFreeName(const AnsiString& from, const AnsiString& to) {
  // Without the replace flag an existing target makes the move fail.
  Check(MoveFileExW(WideName(from).data(), WideName(to).data(), MOVEFILE_WRITE_THROUGH));
}

void MoveToNewName(const AnsiString& from, const AnsiString& to) {
  const std::vector<wchar_t> source = WideName(from), target = WideName(to);
  // A second name, then the first one gone: unlike a move, a new link never takes the place of a
  // symbolic link whose target is missing, which Wine counts as no file at all.
  if (CreateHardLinkW(target.data(), source.data(), nullptr)) {
    DeleteFileW(source.data());
    return;
  }
  // A taken name is final; any other error leads to the plain move, which does not replace a file
  // either.
  if (GetLastError() == ERROR_ALREADY_EXISTS) throw LastSystemError();
  Check(MoveFileExW(source.data(), target.data(), MOVEFILE_WRITE_THROUGH));  // a disk without hard links
}

void ReplaceFileWith(const AnsiString& target, const AnsiString& replacement) {
  // Only Wine's ntdll exports this function; the answer is looked up once and kept.
  static const bool underWine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
  if (underWine) {
    Check(MoveFileExW(WideName(replacement).data(), WideName(target).data(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  } else {
    // Unlike the move above, this call needs an existing target and carries its attributes and
    // access list over to the new content.
    Check(ReplaceFileW(WideName(target).data(), WideName(replacement).data(), nullptr,
                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr));
  }
}

bool DeleteWherePossible(const AnsiString& fileName) {
  const std::vector<wchar_t> name = WideName(fileName);
  // Wine reports a deletion that the folder refuses as done: what counts is that the name is gone.
  const bool deleted = DeleteFileW(name.data());
  // Saved at once, because the attribute query below may overwrite it.
  const DWORD error = GetLastError();
  if (GetFileAttributesW(name.data()) == INVALID_FILE_ATTRIBUTES) return true;
  if (!deleted && error != ERROR_ACCESS_DENIED) return false;
  const FileHandle file(CreateFileW(name.data(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  // The file could not be removed, so its content is cut instead, from the fresh handle's position
  // 0. With a second hard link the same content belongs to another name and is left alone. The
  // result stays false either way, as the name still exists.
  if (file.IsOpen() && GetFileInformationByHandle(file.Get(), &info) && info.nNumberOfLinks == 1) {
    SetEndOfFile(file.Get());
  }
  return false;
}
