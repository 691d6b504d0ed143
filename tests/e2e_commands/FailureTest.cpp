// A save or load that fails: the error box shows the message, the notes dialog stays for
// another try, and the file dialog proposes the name that failed.
#include "tests/dialogs/FileDialogView.h"
#include "tests/e2e_commands/CommandsFixture.h"

using namespace driver;

namespace {
struct FailureCase {
  const char* label;
  const std::string& command;
  const char* typed;
  const char* failedName;  // in the program's folder
  const char* message;     // with %s for the full name
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

class FailedCommand : public CommandsTest, public ::testing::WithParamInterface<FailureCase> {};
}  // namespace

TEST_P(FailedCommand, ShowsTheErrorBoxKeepsTheNotesDialogAndProposesTheFailedName) {
  const FailureCase& c = GetParam();
  Type("Text");
  MemoTextWhenItIs("Text");
  ShowNotes();
  EnterName(PressCommand(c.command), c.typed);

  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = ErrorBox()) != nullptr; }));
  const std::string name = folder / c.failedName;
  std::string expected = c.message;
  expected.replace(expected.find("%s"), 2, name);
  EXPECT_EQ(Caption(box), "Zorvandel");
  EXPECT_EQ(Text(GetDlgItem(box, 0xFFFF)), expected);
  EXPECT_TRUE(PaintedOnScreen(box, GetSysColor(COLOR_BTNFACE), 0.5, GetSysColor(COLOR_BTNTEXT)));
  EXPECT_TRUE(IsVisible(notes));
  EXPECT_FALSE(IsWindowEnabled(notes));
  EXPECT_FALSE(IsTopMost(notes));

  ASSERT_TRUE(ActiveForTheWindowManager(box)) << "error box not active";
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return ErrorBox() == nullptr; }));
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notes; })) << "notes dialog not active again";
  EXPECT_TRUE(IsVisible(notes));
  EXPECT_TRUE(IsTopMost(notes));
  EXPECT_EQ(Text(memo), "Text");

  const HWND again = PressCommand(c.command);
  // The dialog fills its name field while it sets itself up: wait for the field, not the list.
  const std::string failedFileName = name.substr(name.rfind('\\') + 1);
  std::string proposed;
  WaitUntil([&] {
    proposed = filedialog::NameField(again);
    return proposed.substr(proposed.rfind('\\') + 1) == failedFileName;
  });
  EXPECT_EQ(proposed.substr(proposed.rfind('\\') + 1), failedFileName) << proposed;
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
}

INSTANTIATE_TEST_SUITE_P(
    Names, FailedCommand,
    ::testing::Values(FailureCase{"save_into_missing_folder", Speichern, "fehlt\\neu", "fehlt\\neu.txt",
                                  "Datei %s kann nicht erstellt werden."},
                      FailureCase{"open_missing_file", Oeffnen, "fehlt.txt", "fehlt.txt",
                                  "Datei %s kann nicht ge\xF6" "ffnet werden."}),
    [](const auto& info) { return std::string(info.param.label); });

namespace {
using FailedFileDialog = CommandsTest;
}  // namespace

// A name too long for the dialog's buffer: the dialog fails rather than being cancelled. The error
// box says so, and the notes dialog stays, as after any failed command.
TEST_F(FailedFileDialog, ShowsTheErrorBoxAndKeepsTheNotesDialog) {
  const auto before = folder.Entries();
  Type("Text");
  MemoTextWhenItIs("Text");
  ShowNotes();
  // With the folder and ".txt" a full name of MAX_PATH + 2 characters.
  EnterName(PressCommand(Speichern), std::string(MAX_PATH + 2 - (folder / "").size() - 4, 'n'));

  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = ErrorBox()) != nullptr; }));
  EXPECT_EQ(Caption(box), "Zorvandel");
  EXPECT_EQ(Text(GetDlgItem(box, 0xFFFF)), "Der Dateiname ist zu lang.");
  EXPECT_TRUE(IsVisible(notes));

  ASSERT_TRUE(ActiveForTheWindowManager(box)) << "error box not active";
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return ErrorBox() == nullptr; }));
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == notes; })) << "notes dialog not active again";
  EXPECT_TRUE(IsVisible(notes));
  EXPECT_EQ(Text(memo), "Text");
  EXPECT_EQ(folder.Entries(), before) << "a file was written";
}
