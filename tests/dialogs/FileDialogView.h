// Reading a file dialog that is up, in this process or another: its controls' texts, the names
// its file list shows and the folder it shows them from.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace filedialog {

// Control ids of the Explorer-style file dialog.
inline constexpr int FileNameBox = 0x47C;  // cmb13 (or edt1)
inline constexpr int FileTypeBox = 0x470;  // cmb1
inline constexpr int ReadOnlyBox = 0x410;  // chx1

// The visible file dialog of the process (a "#32770" with a file-type box), or nullptr.
HWND Find(DWORD processId);
// The text of the file-name field.
std::string NameField(HWND dialog);
// The entries of the file-type box.
std::vector<std::string> FileTypes(HWND dialog);
// The names in the file list, in its order; folders included.
std::vector<std::string> ListedNames(HWND dialog);
// The folder the list shows, as a full path.
std::string Folder(HWND dialog);

}  // namespace filedialog
