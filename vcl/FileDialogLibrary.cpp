#include "vcl/FileDialogLibrary.h"

#include <cderr.h>

#include "rtl/HexText.h"

namespace {

constexpr const char* LibraryName = "comdlg32.dll";

using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEA*);
using ExtendedErrorFunction = DWORD(WINAPI*)();

// The library as the first call loaded it, and the system's reason when it could not.
struct LoadedLibrary {
  HMODULE module;
  DWORD error;
};

// comdlg32.dll, loaded on the first call. It is one of the system's known libraries, so it
// always comes from the system folder.
const LoadedLibrary& Library() {
  static const LoadedLibrary library = [] {
    const HMODULE module = LoadLibraryA(LibraryName);
    return LoadedLibrary{module, module ? 0 : GetLastError()};
  }();
  return library;
}

// The named function of comdlg32.dll; ELibraryLoadError when it cannot be had.
FARPROC LibraryFunction(const char* name) {
  const LoadedLibrary& library = Library();
  const FARPROC function = library.module ? GetProcAddress(library.module, name) : nullptr;
  if (!function) {
    throw ELibraryLoadError(Format(Messages::LibraryNotLoaded, LibraryName),
                            library.module ? GetLastError() : library.error);
  }
  return function;
}

template <class Function>
Function DialogFunction(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(LibraryFunction(name)));
}

// A dialog that returned without a name was cancelled, unless the library has an error code for it.
bool RunFileDialog(const char* name, OPENFILENAMEA& settings) {
  if (DialogFunction<FileDialogFunction>(name)(&settings)) return true;
  const DWORD error = DialogFunction<ExtendedErrorFunction>("CommDlgExtendedError")();
  if (error == 0) return false;
  if (error == FNERR_BUFFERTOOSMALL) throw EFileDialogError(Messages::FileNameTooLong, error);
  throw EFileDialogError(Format(Messages::FileDialogFailed, HexText(error, 4)), error);
}

}  // namespace

bool RunOpenFileDialog(OPENFILENAMEA& settings) { return RunFileDialog("GetOpenFileNameA", settings); }

bool RunSaveFileDialog(OPENFILENAMEA& settings) { return RunFileDialog("GetSaveFileNameA", settings); }
