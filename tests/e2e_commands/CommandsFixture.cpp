/*
 * Drives the notes dialog and the file dialog with mouse and keys, waiting before each step until
 * the window concerned can take the input. ShowNotes stores the dialog in `notes`, where
 * PressCommand looks for its button, so it comes first. The handle PressCommand returns goes on to
 * EnterName, which stops the test's typing on nullptr.
 */
#include "tests/e2e_commands/CommandsFixture.h"

#include "tests/dialogs/FileDialogView.h"

using namespace driver;

void CommandsTest::SetUp() {
  ASSERT_TRUE(CopyFileA(ZorvandelExe().c_str(), (folder / "Zorvandel.exe").c_str(), TRUE));
  WriteBytes(folder / "alt.txt", "alter Text");
  WriteBytes(folder / "Liste.TXT", "x");
  WriteBytes(folder / "bild.bmp", "x");
  WriteBytes(folder / "notiz.txt.bak", "x");
  ASSERT_TRUE(CreateDirectoryA((folder / "Ordner").c_str(), nullptr));
  // Started last, so the program finds its folder already filled.
  Launch(folder / "Zorvandel.exe");
}

HWND CommandsTest::ShowNotes() {
  Click(OnMemo(), Button::Right);
  // These checks do not stop the helper: after a failure it still returns the last handle found,
  // which may be null.
  EXPECT_TRUE(WaitUntil([&] { return IsVisible(notes = NotesWindow(program->Id())); }));
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notes; })) << "notes dialog not active";
  // Activation comes before the raise to the top of the band: a click before it may hit the memo.
  EXPECT_TRUE(WaitUntil([&] { return IsAbove(notes, cover); })) << "notes dialog below the cover window";
  return notes;
}

HWND CommandsTest::PressCommand(const std::string& caption) {
  HWND button = FindWindowExA(notes, nullptr, "Button", caption.c_str());
  EXPECT_NE(button, nullptr) << caption;
  Click(Centre(button));
  return FileDialogWithTheKeys();
}

HWND CommandsTest::FileDialogWithTheKeys() {
  HWND dialog = nullptr;
  EXPECT_TRUE(WaitUntil([&] { return (dialog = filedialog::Find(program->Id())) != nullptr; })) << "no file dialog";
  // SetUp's files make a filled list possible; an empty one means the dialog is not ready.
  EXPECT_TRUE(WaitUntil([&] { return !filedialog::ListedNames(dialog).empty(); })) << "empty file list";
  // A hand types once the dialog has the keys; before the window manager's focus reaches it, they
  // go to the window it still focuses.
  const bool active = ActiveForTheWindowManager(dialog);
  EXPECT_TRUE(active) << "file dialog not active";
  return active ? dialog : nullptr;
}

void CommandsTest::EnterName(HWND fileDialog, const std::string& name) {
  ASSERT_NE(fileDialog, nullptr);
  // The edit field is looked up inside the name box, not directly in the dialog.
  const HWND field = FindChild(GetDlgItem(fileDialog, filedialog::FileNameBox), "Edit");
  Click(Centre(field));
  ASSERT_TRUE(WaitUntil([&] { return FocusOfThreadOf(field) == field; })) << "name field not focused";
  PressKeys({VK_HOME});
  // Home, then Shift+End selects the whole proposed name, so the typing replaces it.
  PressKeys({VK_SHIFT, VK_END});
  Type(name);
  // Enter waits for the complete name; pressed sooner, it could confirm only part of it.
  ASSERT_TRUE(WaitUntil([&] { return Text(field) == name; }))
      << "the name field holds \"" << Text(field) << "\"; the window manager's active window is "
      << (WindowManagerActivates(fileDialog) ? "the file dialog" : "another one");
  PressKeys({VK_RETURN});
}

HWND CommandsTest::ErrorBox() const {
  for (HWND window : TopLevelWindows(program->Id(), "#32770")) {
    // File dialogs share the class #32770 with message boxes; only a window without the file type
    // box counts as the error box.
    if (IsVisible(window) && !GetDlgItem(window, filedialog::FileTypeBox)) return window;
  }
  return nullptr;
}

bool CommandsTest::ActiveForTheWindowManager(HWND window) {
  return WaitUntil([&] { return WindowManagerActivates(window); });
}
