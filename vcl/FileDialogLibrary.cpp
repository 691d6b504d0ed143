#include "vcl/FileDialogLibrary.h"

namespace {

constexpr const char* LibraryName = "comdlg32.dll";

using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEA*);

// The library as the first call loaded it, and the system's reason when it could not.
struct LoadedLibrary {
  HMODULE module;
  DWORD error;
};

// The named function of comdlg32.dll, loading the library on the first call. It is one of the
// system's known libraries, so it always comes from the system folder.
FileDialogFunction DialogFunction(const char* name) {
  static const LoadedLibrary library = [] {
    const HMODULE module = LoadLibraryA(LibraryName);
    return LoadedLibrary{module, module ? 0 : GetLastError()};
  }();
  const FARPROC function = library.module ? GetProcAddress(library.module, name) : nullptr;
  if (!function) {
    throw ELibraryLoadError(Format(Messages::LibraryNotLoaded, LibraryName),
                            library.module ? GetLastError() : library.error);
  }
  return reinterpret_cast<FileDialogFunction>(reinterpret_cast<void*>(function));
}

}  // namespace

BOOL RunOpenFileDialog(OPENFILENAMEA& settings) { return DialogFunction("GetOpenFileNameA")(&settings); }

BOOL RunSaveFileDialog(OPENFILENAMEA& settings) { return DialogFunction("GetSaveFileNameA")(&settings); }
