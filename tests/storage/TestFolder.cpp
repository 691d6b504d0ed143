/*
 * Gives tests real folders and files through the Win32 ANSI calls. A TestFolder clears and creates
 * a uniquely named folder and removes it again on destruction, both by way of RemoveTree. Folder
 * arguments must end in a backslash, because names and the search mask are appended to them
 * directly. The byte helpers report trouble as test failures instead of returning an error code.
 */
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Depth first, since RemoveDirectoryA takes only an empty folder. For a folder that does not exist
// the search fails and the last call has no effect.
void RemoveTree(const AnsiString& folder) {
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const AnsiString name = entry.cFileName;
      if (name == "." || name == "..") continue;
      const AnsiString path = folder + name;
      // DeleteFileA refuses a read-only file, so the attributes are reset first; the directory
      // test below still uses those the search returned.
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path + "\\");
      } else {
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &entry));
    // An open search handle would keep the folder in use, so it is closed before the removal.
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

}  // namespace

AnsiString TestFolder::TempPath() {
  char path[MAX_PATH];
  const DWORD length = GetTempPathA(MAX_PATH, path);
  return AnsiString(path, length);
}

TestFolder::TestFolder(const AnsiString& parent) {
  static unsigned created = 0;
  // The second folder of process 312 is "zvtest-312-2\". Process ids recur, so a folder left by an
  // earlier run may have this name and is removed first.
  path_ = parent + "zvtest-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++created) + "\\";
  RemoveTree(path_);
  if (!CreateDirectoryA(path_.c_str(), nullptr)) ADD_FAILURE() << "cannot create " << path_;
}

TestFolder::~TestFolder() { RemoveTree(path_); }

std::vector<AnsiString> TestFolder::Entries() const { return EntriesOf(path_); }

std::vector<AnsiString> EntriesOf(const AnsiString& folder) {
  std::vector<AnsiString> names;
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const AnsiString name = entry.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// "/mnt/small" becomes "Z:\mnt\small\". A total above 1,048,576 bytes gives nullopt, so an
// ordinary disk at that path is not taken for the small one.
std::optional<AnsiString> SmallDiskFolder(const char* variable) {
  const char* path = std::getenv(variable);
  if (!path || !*path) return std::nullopt;
  AnsiString folder = AnsiString("Z:") + path + "\\";
  for (char& c : folder) c = c == '/' ? '\\' : c;
  ULARGE_INTEGER total{};
  if (!GetDiskFreeSpaceExA(folder.c_str(), nullptr, &total, nullptr) || total.QuadPart > 1024 * 1024) {
    return std::nullopt;
  }
  return folder;
}

void WriteBytes(const AnsiString& fileName, const AnsiString& bytes) {
  const HANDLE file = CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << fileName;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  // Checked after CloseHandle, because a failing ASSERT_EQ returns at once and would leave the
  // handle open.
  ASSERT_EQ(written, bytes.size()) << fileName;
}

AnsiString ReadBytes(const AnsiString& fileName) {
  // Sharing for writing lets a file be read while another handle still has it open for writing, if
  // that handle shares reading.
  const HANDLE file = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "cannot read " << fileName;
    return {};
  }
  AnsiString bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

DWORD OpenHandleCount() {
  DWORD count = 0;
  GetProcessHandleCount(GetCurrentProcess(), &count);
  return count;
}
