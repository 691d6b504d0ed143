// The program's two windows created in-process, the notes dialog shown and active, and a
// watcher thread that records a file dialog while it is up and then answers it.
#pragma once
#include <string>
#include <vector>

#include "tests/fixtures/InProcessProgram.h"

// What a file dialog and the program's windows looked like while the dialog was up, and how
// Execute ended.
struct SeenDialog {
  bool appeared = false;
  HWND owner = nullptr;
  std::string title;
  RECT rect{};
  LONG style = 0;
  bool explorerStyle = false;
  bool readOnlyBoxVisible = true;
  std::string folder;
  std::string name;
  std::vector<std::string> fileTypes;
  std::vector<std::string> listed;  // sorted
  bool coverEnabled = true, notesEnabled = true, applicationEnabled = true;
  bool coverTopMost = true, notesTopMost = true;
  unsigned long dialogError = 0;  // the code of the EFileDialogError that Execute raised, if any
};

// How the watcher ends the dialog: confirm the name typed into the file-name field, or cancel.
struct Answer {
  bool confirm = false;
  std::string typed;
};

class NotesDialogShown : public InProcessProgram {
 protected:
  void SetUp() override;

  // Runs `dialog.Execute()` on this thread while the watcher records and answers the dialog; an
  // EFileDialogError from it is kept in the result.
  SeenDialog Run(TOpenDialog& dialog, const Answer& answer, bool& result);
  // Sets what the command handlers set, with `folder` as the initial folder.
  static void Configure(TOpenDialog& dialog, const AnsiString& folder);
};

