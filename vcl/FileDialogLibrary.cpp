#include "vcl/FileDialogLibrary.h"

namespace {

constexpr const char* LibraryName = "comdlg32.dll";

using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEA*);

// The named function of comdlg32.dll, loading the library on the first call. It is one of the
// system's known libraries, so it always comes from the system folder.
FileDialogFunction DialogFunction(const char* name) {
  static const HMODULE library = LoadLibraryA(LibraryName);
  const FARPROC function = library ? GetProcAddress(library, name) : nullptr;
  if (!function) throw ELibraryLoadError(Format(Messages::LibraryNotLoaded, LibraryName));
  return reinterpret_cast<FileDialogFunction>(reinterpret_cast<void*>(function));
}

}  // namespace

BOOL RunOpenFileDialog(OPENFILENAMEA& settings) { return DialogFunction("GetOpenFileNameA")(&settings); }

BOOL RunSaveFileDialog(OPENFILENAMEA& settings) { return DialogFunction("GetSaveFileNameA")(&settings); }
