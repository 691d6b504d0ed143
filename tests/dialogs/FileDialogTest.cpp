// The real platform file dialogs run by TOpenDialog and TSaveDialog: what they are handed, where
// they appear, what they list, and what the program's windows do meanwhile and afterwards.
#include <gtest/gtest.h>
#include <cderr.h>

#include "tests/dialogs/DialogHarness.h"
#include "tests/fixtures/TestFolder.h"

namespace {
using Names = std::vector<std::string>;

// A folder with notes files, other files and a sub-folder.
class NotesFolder : public TestFolder {
 public:
  NotesFolder() {
    for (const char* name : {"a.txt", "B.TXT", "c.dat", "d.txt.bak", "etxt", "mit blank.txt"}) WriteBytes(*this / name, "x");
    CreateDirectoryA((*this / "Ordner").c_str(), nullptr);
  }
  AnsiString Path() const { return *this / ""; }
};

enum class Kind { Save, Open };

class FileDialogKinds : public NotesDialogShown, public ::testing::WithParamInterface<Kind> {
 protected:
  TOpenDialog& Dialog() const {
    return GetParam() == Kind::Save ? *static_cast<TOpenDialog*>(Form2->SaveDialog1) : *Form2->OpenDialog1;
  }
};

TEST_P(FileDialogKinds, ShowsTheExplorerDialogAsConfiguredOnTheCoverWindowsMonitor) {
  NotesFolder folder;
  Configure(Dialog(), folder.Path());
  bool result = true;
  const SeenDialog seen = Run(Dialog(), {}, result);
  ASSERT_TRUE(seen.appeared);
  EXPECT_FALSE(result);

  EXPECT_EQ(seen.owner, Application->Handle());
  EXPECT_FALSE(seen.title.empty()) << "the platform's own title";
  EXPECT_TRUE(seen.explorerStyle);
  EXPECT_TRUE(seen.style & WS_THICKFRAME) << "resizable";
  EXPECT_FALSE(seen.readOnlyBoxVisible);

  // The display's one 1280x1024 monitor: centred across it, a third of the free height above.
  EXPECT_EQ(seen.rect.left, (1280 - (seen.rect.right - seen.rect.left)) / 2);
  EXPECT_EQ(seen.rect.top, (1024 - (seen.rect.bottom - seen.rect.top)) / 3);

  EXPECT_EQ(seen.folder + "\\", folder.Path());
  EXPECT_EQ(seen.name, "");
  EXPECT_EQ(seen.fileTypes, Names{"Notizen"});
  EXPECT_EQ(seen.listed, (Names{"B.TXT", "Ordner", "a.txt", "mit blank.txt"}));
}

INSTANTIATE_TEST_SUITE_P(SaveAndOpen, FileDialogKinds, ::testing::Values(Kind::Save, Kind::Open),
                         [](const auto& info) { return info.param == Kind::Save ? "Save" : "Open"; });

struct Outcome {
  const char* label;
  Answer answer;
  bool result;
  const char* fileName;  // relative to the folder; nullptr: unchanged
  unsigned long dialogError = 0;  // of the EFileDialogError raised; 0: none
};

void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.label; }

class Outcomes : public NotesDialogShown, public ::testing::WithParamInterface<Outcome> {};

TEST_P(Outcomes, WindowsAreDisabledAndBelowWhileUpAndRestoredAfterwards) {
  NotesFolder folder;
  TSaveDialog& dialog = *Form2->SaveDialog1;
  Configure(dialog, folder.Path());
  dialog.FileName = "vorher.txt";
  dialog.FilterIndex = 0;
  Answer answer = GetParam().answer;
  // A full name of MAX_PATH + 2 characters: too long for the buffer, yet no longer than the
  // platform dialog itself copes with (Wine crashes on far longer ones).
  if (answer.typed == "<too long>") answer.typed.assign(MAX_PATH + 2 - folder.Path().size() - 4, 'n');
  bool result = !GetParam().result;
  const SeenDialog seen = Run(dialog, answer, result);
  ASSERT_TRUE(seen.appeared);

  EXPECT_FALSE(seen.coverEnabled);
  EXPECT_FALSE(seen.notesEnabled);
  EXPECT_FALSE(seen.applicationEnabled);
  EXPECT_FALSE(seen.coverTopMost);
  EXPECT_FALSE(seen.notesTopMost);

  EXPECT_TRUE(IsWindowEnabled(CoverWindow()));
  EXPECT_TRUE(IsWindowEnabled(NotesDialog()));
  EXPECT_TRUE(IsWindowEnabled(Application->Handle()));
  EXPECT_TRUE(IsTopMost(CoverWindow()));
  EXPECT_TRUE(IsTopMost(NotesDialog()));
  EXPECT_EQ(GetActiveWindow(), NotesDialog());

  EXPECT_EQ(result, GetParam().result);
  EXPECT_EQ(seen.dialogError, GetParam().dialogError);
  if (GetParam().fileName) {
    EXPECT_EQ(dialog.FileName, folder / GetParam().fileName);
    EXPECT_EQ(dialog.FilterIndex, 1);
  } else {
    EXPECT_EQ(dialog.FileName, "vorher.txt");
    EXPECT_EQ(dialog.FilterIndex, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SaveDialog, Outcomes,
    ::testing::Values(Outcome{"confirmed", {true, "notiz"}, true, "notiz.txt"},
                      Outcome{"name_with_extension", {true, "notiz.txt"}, true, "notiz.txt"},
                      Outcome{"other_extension", {true, "notiz.md"}, true, "notiz.md"},
                      Outcome{"upper_case_extension", {true, "NOTIZ.TXT"}, true, "NOTIZ.TXT"},
                      Outcome{"cancelled", {false, ""}, false, nullptr},
                      Outcome{"name_too_long_for_the_buffer", {true, "<too long>"}, false, nullptr,
                              FNERR_BUFFERTOOSMALL}),
    [](const auto& info) { return std::string(info.param.label); });

// A dialog that the platform refuses before it shows: the error names the dialog's own code.
TEST(FileDialogFailure, RaisesWithTheDialogsOwnErrorCode) {
  for (const auto run : {&RunOpenFileDialog, &RunSaveFileDialog}) {
    OPENFILENAMEA settings{};  // no structure size
    try {
      run(settings);
      ADD_FAILURE() << "no error";
    } catch (const EFileDialogError& error) {
      EXPECT_EQ(error.Message, "Der Dateidialog ist fehlgeschlagen. Code: 0001 (hexadezimal).");
      EXPECT_EQ(error.SystemError, static_cast<unsigned long>(CDERR_STRUCTSIZE));
    }
  }
}

TEST_F(NotesDialogShown, EachComponentProposesOnlyTheNameConfirmedInIt) {
  NotesFolder folder;
  bool result = false;
  Configure(*Form2->SaveDialog1, folder.Path());
  Run(*Form2->SaveDialog1, {true, "notiz"}, result);
  ASSERT_TRUE(result);

  Configure(*Form2->OpenDialog1, folder.Path());
  EXPECT_EQ(Run(*Form2->OpenDialog1, {}, result).name, "");
  EXPECT_EQ(Form2->OpenDialog1->FileName, "");

  Configure(*Form2->SaveDialog1, folder.Path());
  const SeenDialog again = Run(*Form2->SaveDialog1, {}, result);
  EXPECT_EQ(again.name.substr(again.name.rfind('\\') + 1), "notiz.txt") << again.name;
  EXPECT_EQ(Form2->SaveDialog1->FileName, folder / "notiz.txt");
}
}  // namespace
