/*
 * Runs the platform's open dialog and carries its result back into the component. Execute fills
 * the settings from the properties, and while the dialog runs, its hook moves it to the main
 * window's monitor. The name is edited in a separate buffer, and the properties are written only
 * after confirmation.
 */
#include "vcl/OpenDialog.h"

#include "vcl/Application.h"
#include "vcl/Barrier.h"
#include "vcl/FileNameBuffer.h"
#include "vcl/FilterList.h"
#include "vcl/Monitors.h"
#include "vcl/Placement.h"
#include "vcl/TaskWindowsDisabled.h"

namespace {
// Moves the file dialog onto the monitor that holds the main window; size, Z-order and
// activation stay.
void PlaceOnMainWindowMonitor(HWND fileDialog) {
  TForm* mainForm = Application->MainForm();
  // Without a main form, the application's own window decides the monitor.
  const HWND mainWindow = mainForm ? mainForm->Handle() : Application->Handle();
  const RECT monitor = MonitorRectOf(mainWindow);
  RECT bounds;
  GetWindowRect(fileDialog, &bounds);
  const TPoint position = FileDialogPosition(monitor, {bounds.right - bounds.left, bounds.bottom - bounds.top});
  SetWindowPos(fileDialog, nullptr, position.X, position.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The Explorer-style hook: a child dialog of the file dialog, told when the dialog is ready.
UINT_PTR CALLBACK FileDialogHook(HWND hookDialog, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  // lParam points to an NMHDR only for WM_NOTIFY, so the message is tested before the pointer is
  // read.
  if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != CDN_INITDONE) return 0;
  return Guarded([&] {
    PlaceOnMainWindowMonitor(GetParent(hookDialog));
    return LRESULT{0};
  });
}

const char* NullWhenEmpty(const AnsiString& text) { return text.empty() ? nullptr : text.c_str(); }
}  // namespace

bool TOpenDialog::Execute() {
  // The settings hold bare pointers into `filters`, `name` and the properties, so these must stay
  // alive and unchanged until the dialog returns.
  const AnsiString filters = FilterList(Filter);
  TFileNameBuffer name(FileName);
  OPENFILENAMEA settings{};
  settings.lStructSize = sizeof settings;
  settings.hwndOwner = Application->Handle();
  settings.lpstrFilter = Filter.empty() ? nullptr : filters.c_str();
  settings.nFilterIndex = FilterIndex;
  settings.lpstrFile = name.Text;
  settings.nMaxFile = MAX_PATH;
  settings.lpstrInitialDir = NullWhenEmpty(InitialDir);
  settings.lpstrTitle = NullWhenEmpty(Title);
  settings.lpstrDefExt = NullWhenEmpty(DefaultExt);
  settings.Flags = OFN_ENABLEHOOK | OFN_EXPLORER | Options;
  settings.lpfnHook = &FileDialogHook;

  bool confirmed;
  {
    // The inner block ends this object's life as soon as the dialog returns or throws, before the
    // result is handled.
    TaskWindowsDisabled disabled;
    confirmed = RunPlatformDialog(settings);
  }
  if (!confirmed) return false;
  FileName = name.Text;
  FilterIndex = static_cast<int>(settings.nFilterIndex);
  return true;
}
