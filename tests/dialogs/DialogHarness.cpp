/*
 * Runs a modal file dialog on the test's thread while a second thread finds it, records it and
 * closes it, since Execute does not return before the dialog ends. The watcher writes the record
 * and the test's thread reads it only after the join, so the record needs no lock. The one value
 * both threads use at the same time is the atomic `returned`.
 */
#include "tests/dialogs/DialogHarness.h"

#include <algorithm>
#include <atomic>

#include "tests/dialogs/FileDialogView.h"
#include "tests/support/Wait.h"
#include "tests/support/WatcherThread.h"

namespace {
SeenDialog Record(HWND dialog) {
  SeenDialog seen;
  seen.appeared = true;
  seen.owner = GetWindow(dialog, GW_OWNER);
  char title[256] = {};
  GetWindowTextA(dialog, title, sizeof title);
  seen.title = title;
  GetWindowRect(dialog, &seen.rect);
  seen.style = GetWindowLongA(dialog, GWL_STYLE);
  // Only direct children are searched.
  seen.explorerStyle = FindWindowExA(dialog, nullptr, "SHELLDLL_DefView", nullptr) != nullptr;
  const HWND readOnly = GetDlgItem(dialog, filedialog::ReadOnlyBox);
  seen.readOnlyBoxVisible = readOnly && IsWindowVisible(readOnly);
  seen.folder = filedialog::Folder(dialog);
  seen.name = filedialog::NameField(dialog);
  seen.fileTypes = filedialog::FileTypes(dialog);
  seen.listed = filedialog::ListedNames(dialog);
  // Makes the order independent of the dialog's sorting. Comparison is by byte, so "B.TXT" comes
  // before "a.txt".
  std::sort(seen.listed.begin(), seen.listed.end());
  seen.coverEnabled = IsWindowEnabled(Form1->Handle());
  seen.notesEnabled = IsWindowEnabled(Form2->Handle());
  seen.applicationEnabled = IsWindowEnabled(Application->Handle());
  seen.coverTopMost = IsTopMost(Form1->Handle());
  seen.notesTopMost = IsTopMost(Form2->Handle());
  return seen;
}
}  // namespace

void NotesDialogShown::SetUp() {
  InProcessProgram::SetUp();
  ShowCoverWindow();
  Form2->Show();
  ASSERT_TRUE(PumpUntil([] { return GetActiveWindow() == Form2->Handle(); }));
}

void NotesDialogShown::Configure(TOpenDialog& dialog, const AnsiString& folder) {
  TForm2::PrepareFileDialog(&dialog);
  dialog.InitialDir = folder;
}

SeenDialog NotesDialogShown::Run(TOpenDialog& dialog, const Answer& answer, bool& result) {
  SeenDialog seen;
  std::atomic<bool> returned{false};
  WatcherThread watcher([&] {
    HWND found = nullptr;
    // Also ends when Execute has returned without a dialog being found, for instance after an
    // error; `seen.appeared` then stays false.
    if (!driver::WaitUntil([&] { return returned || (found = filedialog::Find(GetCurrentProcessId())); })) return;
    if (!found) return;
    // The list is filled once the dialog has settled on its folder.
    driver::WaitUntil([&] { return !filedialog::ListedNames(found).empty(); }, std::chrono::seconds(3));
    seen = Record(found);
    if (answer.confirm) {
      // Sent, so the name is in the field before the posted OK is handled.
      SendMessageA(found, CDM_SETCONTROLTEXT, filedialog::FileNameBox, reinterpret_cast<LPARAM>(answer.typed.c_str()));
      PostMessageA(found, WM_COMMAND, IDOK, 0);
    } else {
      PostMessageA(found, WM_COMMAND, IDCANCEL, 0);
    }
  });
  unsigned long dialogError = 0;
  try {
    result = dialog.Execute();
  } catch (const EFileDialogError& error) {
    result = false;
    dialogError = error.SystemError;
  }
  // Has to come before the join, or a watcher that found no dialog would go on waiting until its
  // timeout.
  returned = true;
  watcher.join();
  // Set only now because the watcher assigns the whole record and would overwrite it.
  seen.dialogError = dialogError;
  return seen;
}
