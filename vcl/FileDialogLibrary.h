// The platform's open and save dialogs, from comdlg32.dll loaded when a dialog is first shown:
// the program starts without that library and the several others it brings along.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include "rtl/SysUtils.h"

DECLARE_EXCEPTION(ELibraryLoadError, Exception);
// A file dialog that failed, with the dialog's own error code (CommDlgExtendedError).
DECLARE_EXCEPTION(EFileDialogError, Exception);

namespace Messages {
inline constexpr const char* LibraryNotLoaded = "Bibliothek %s kann nicht geladen werden";
inline constexpr const char* FileNameTooLong = "Der Dateiname ist zu lang";
inline constexpr const char* FileDialogFailed = "Der Dateidialog ist fehlgeschlagen. Code: %s (hexadezimal).";
}  // namespace Messages

// GetOpenFileNameA and GetSaveFileNameA: true when the user confirmed a file name, false when the
// dialog was cancelled. Raise EFileDialogError when the dialog failed, ELibraryLoadError when
// comdlg32.dll or the function cannot be had.
bool RunOpenFileDialog(OPENFILENAMEA& settings);
bool RunSaveFileDialog(OPENFILENAMEA& settings);
