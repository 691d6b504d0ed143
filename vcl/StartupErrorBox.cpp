/*
 * Turns an exception into a debugger report and a task-modal message box that names the module its
 * address lies in.
 */
#include "vcl/StartupErrorBox.h"

#include <windows.h>

#include "vcl/DebugReport.h"
#include "vcl/ErrorText.h"

namespace {
AnsiString ModuleNameAt(const void* address) {
  HMODULE module = nullptr;
  // The reference count stays unchanged, so no FreeLibrary is owed.
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     static_cast<const char*>(address), &module);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(module, path, MAX_PATH);
  const AnsiString name = path;
  // Without a backslash, npos + 1 wraps to 0 and keeps the whole name.
  return name.substr(name.rfind('\\') + 1);
}
}  // namespace

void ShowStartupError(const Exception& error) {
  ReportToDebugger(error);
  const AnsiString text = StartupErrorText(error.ClassName(), ModuleNameAt(error.ExceptAddr), error.ExceptAddr,
                                           error.Message);
  MessageBoxA(nullptr, text.c_str(), "Anwendungsfehler", MB_TASKMODAL | MB_ICONERROR | MB_OK);
}
