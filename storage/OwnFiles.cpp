#include "storage/OwnFiles.h"

#include <windows.h>

#include <charconv>
#include <string_view>

#include "rtl/HexText.h"

namespace {

constexpr const char* NewContentSuffix = ".tmp";
constexpr const char* BackupSuffix = ".bak";

AnsiString OwnName(const AnsiString& folder, unsigned long processId, const char* suffix) {
  return folder + "zv" + HexText(processId) + suffix;
}

bool IsRunning(DWORD processId) {
  if (processId == GetCurrentProcessId()) return false;  // saves never overlap within one process
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;  // runs, but belongs to someone else
  DWORD exitCode = 0;
  const bool running = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

// The process id in an own file's name, or 0 for any other name.
DWORD ProcessIdIn(const char* name) {
  const std::string_view text(name);
  unsigned long processId = 0;
  if (text.substr(0, 2) != "zv" ||
      std::from_chars(text.data() + 2, text.data() + text.size(), processId, 16).ec != std::errc()) {
    return 0;
  }
  return OwnName("", processId, NewContentSuffix) == text ? processId : 0;
}

}  // namespace

AnsiString NewContentName(const AnsiString& folder, unsigned long processId) {
  return OwnName(folder, processId, NewContentSuffix);
}

AnsiString BackupName(const AnsiString& folder, unsigned long processId) {
  return OwnName(folder, processId, BackupSuffix);
}

void RemoveStaleNewContentFiles(const AnsiString& folder) {
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA((folder + "zv*.tmp").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const DWORD processId = ProcessIdIn(entry.cFileName);
    if (processId != 0 && !IsRunning(processId)) DeleteFileA((folder + entry.cFileName).c_str());
  } while (FindNextFileA(search, &entry));
  FindClose(search);
}
