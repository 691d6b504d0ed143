/*
 * Turns an exception into a message box. In the running program HandleException unpacks it,
 * ShowException words it and MessageBox shows it with the application's window as owner.
 * ShowStartupError calls the system's box directly and so needs no TApplication.
 */
#include "vcl/ErrorBoxes.h"

#include "vcl/Application.h"
#include "vcl/ErrorText.h"
#include "vcl/TaskWindows.h"

namespace {
AnsiString ModuleNameAt(const void* address) {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     static_cast<const char*>(address), &module);
  char path[MAX_PATH] = {};
  // When no module holds the address, module is null and this gives the path of the program's own
  // executable.
  GetModuleFileNameA(module, path, MAX_PATH);
  const AnsiString name = path;
  // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  return name.substr(name.rfind('\\') + 1);
}
}  // namespace

void TApplication::HandleException(std::exception_ptr error) {
  if (const HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
  try {
    std::rethrow_exception(error);
  } catch (...) {
    ForCurrentException([this](const Exception& e) {
      // An EAbort ends here without a box.
      if (!dynamic_cast<const EAbort*>(&e)) ShowException(e);
    });
  }
}

void TApplication::ShowException(const Exception& error) {
  MessageBox(ErrorBoxText(error.Message), title_, MB_ICONERROR | MB_OK);
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, UINT flags) {
  TaskWindowsDisabled disabled;
  // A box appears on the monitor of its owner: the active window's.
  if (const HWND active = disabled.PreviouslyActive()) window_.CentreOnMonitorOf(active);
  return ::MessageBoxA(Handle(), text.c_str(), caption.c_str(), flags);
}

void ShowStartupError(const Exception& error) {
  const AnsiString text = StartupErrorText(error.ClassName(), ModuleNameAt(error.ExceptAddr), error.ExceptAddr,
                                           error.Message);
  MessageBoxA(nullptr, text.c_str(), "Anwendungsfehler", MB_TASKMODAL | MB_ICONERROR | MB_OK);
}
