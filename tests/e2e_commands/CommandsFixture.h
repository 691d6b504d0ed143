// The program run from a folder of its own that also holds notes files, other files and a
// sub-folder; helpers that press the notes dialog's buttons and answer the file dialog as a
// user does, with real input.
#pragma once
#include "tests/fixtures/ZorvandelFixture.h"
#include "tests/fixtures/TestFolder.h"

class CommandsTest : public ZorvandelTest {
 protected:
  void SetUp() override;
  // Ends the program before its folder goes: the file of a running program cannot be removed.
  void TearDown() override { program.reset(); }

  // Right-presses the memo; the notes dialog once it is visible and active.
  HWND ShowNotes();
  // Clicks the notes dialog's button with that caption; then as FileDialogWithTheKeys.
  HWND PressCommand(const std::string& caption);
  // The program's file dialog once it is up, shows its folder and has the window manager's focus;
  // nullptr, with the failure recorded, when it does not get there.
  HWND FileDialogWithTheKeys();
  // Clicks into the file dialog's name field, replaces its text with `name` and presses Enter.
  void EnterName(HWND fileDialog, const std::string& name);
  // The program's visible message box (not a file dialog), or nullptr.
  HWND ErrorBox() const;
  // Waits until `window` is the window manager's active one, as a hand waits to see it before
  // typing; false after the timeout.
  static bool ActiveForTheWindowManager(HWND window);

  TestFolder folder;  // holds Zorvandel.exe
  HWND notes = nullptr;
};

inline const std::string Speichern = "speichern";
inline const std::string Oeffnen = "\xF6" "ffnen";
