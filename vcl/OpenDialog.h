// The open dialog: a component that runs the platform's open dialog modally.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include "vcl/Classes.h"
#include "vcl/FileDialogLibrary.h"
#include "vcl/InitialDir.h"
#include "rtl/SysUtils.h"

// Options of a file dialog, as a bit set; each member is the dialog flag of the same meaning.
// The program's dialogs keep the default set.
using TOpenOptions = DWORD;
enum : TOpenOptions {
  ofHideReadOnly = OFN_HIDEREADONLY,
  ofEnableSizing = OFN_ENABLESIZING,
};

// Each component keeps its own FileName and FilterIndex, which change only when an Execute is
// confirmed.
class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* Owner) : TComponent(Owner) {}

  TInitialDir InitialDir;
  AnsiString DefaultExt;
  AnsiString Filter;
  AnsiString FileName;
  int FilterIndex = 1;
  AnsiString Title;
  TOpenOptions Options = ofHideReadOnly | ofEnableSizing;

  // Runs the dialog modally, placed on the main window's monitor, with every window of the
  // program disabled meanwhile. True only when the user confirmed a file name; EFileDialogError
  // when the dialog failed (a name too long for the buffer, say).
  bool Execute();

 protected:
  virtual bool RunPlatformDialog(OPENFILENAMEA& settings) { return RunOpenFileDialog(settings); }
};
