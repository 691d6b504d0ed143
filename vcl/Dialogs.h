// The file dialogs: components that run the platform's open and save dialogs modally.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include "vcl/Classes.h"
#include "vcl/FileDialogLibrary.h"
#include "rtl/SysUtils.h"

// Options of a file dialog, as a bit set; each member is the dialog flag of the same meaning.
// The program's dialogs keep the default set.
using TOpenOptions = DWORD;
enum : TOpenOptions {
  ofHideReadOnly = OFN_HIDEREADONLY,
  ofEnableSizing = OFN_ENABLESIZING,
};

// A dialog's initial folder. Assigning drops a trailing backslash, except from a text of one
// character or from a drive's root ("C:\" stays, "C:\Werkzeuge\" becomes "C:\Werkzeuge").
class TInitialDir {
 public:
  TInitialDir& operator=(AnsiString folder);
  operator const AnsiString&() const { return folder_; }

 private:
  AnsiString folder_;
};

// The filter text in the form the platform takes it: each '|' a NUL, and a second NUL at the end.
AnsiString FilterList(const AnsiString& filter);

// The file-name buffer handed to the platform: the name cut to MAX_PATH characters, with room
// for its terminating NUL.
struct TFileNameBuffer {
  explicit TFileNameBuffer(const AnsiString& fileName);
  char Text[MAX_PATH + 1] = {};
};

// The open dialog. Each component keeps its own FileName and FilterIndex, which change only
// when an Execute is confirmed.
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
  // program disabled meanwhile. True only when the user confirmed a file name.
  bool Execute();

 protected:
  virtual BOOL RunPlatformDialog(OPENFILENAMEA& settings) { return RunOpenFileDialog(settings); }
};

// The save dialog: the same settings and results over the platform's save dialog.
class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  BOOL RunPlatformDialog(OPENFILENAMEA& settings) override { return RunSaveFileDialog(settings); }
};
