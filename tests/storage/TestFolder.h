// Real files for the tests: a fresh folder that is removed with everything in it afterwards.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "rtl/SysUtils.h"

class TestFolder {
 public:
  // A new folder inside `parent` (a Windows path ending in a backslash), by default the temp folder.
  explicit TestFolder(const AnsiString& parent = TempPath());
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  ~TestFolder();

  // The full name of an entry of the folder.
  AnsiString operator/(const AnsiString& name) const { return path_ + name; }
  // The names of the folder's entries, sorted.
  std::vector<AnsiString> Entries() const;

  static AnsiString TempPath();

 private:
  AnsiString path_;  // ends in a backslash
};

// The names of a folder's entries (a path ending in a backslash), sorted.
std::vector<AnsiString> EntriesOf(const AnsiString& folder);

// A folder on the small file system that scripts/test.sh mounts at the path in the environment
// variable, as Wine's Z: drive shows it; nullopt when there is none.
std::optional<AnsiString> SmallDiskFolder(const char* variable);

void WriteBytes(const AnsiString& fileName, const AnsiString& bytes);
AnsiString ReadBytes(const AnsiString& fileName);

// Open handles of this process, to tell that a failed call leaked none.
DWORD OpenHandleCount();
