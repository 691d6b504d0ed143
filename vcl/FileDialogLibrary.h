// The platform's open and save dialogs, from comdlg32.dll loaded when a dialog is first shown:
// the program starts without that library and the several others it brings along.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include "rtl/SysUtils.h"

DECLARE_EXCEPTION(ELibraryLoadError, Exception);

namespace Messages {
inline constexpr const char* LibraryNotLoaded = "Bibliothek %s kann nicht geladen werden";
}  // namespace Messages

// GetOpenFileNameA and GetSaveFileNameA. Raise ELibraryLoadError when comdlg32.dll or the
// function cannot be had.
BOOL RunOpenFileDialog(OPENFILENAMEA& settings);
BOOL RunSaveFileDialog(OPENFILENAMEA& settings);
