// Where the keys go around the file dialogs, with another program's window at hand that was
// active before: into each dialog while it is up, and back to the program's window after it.
#include "tests/e2e_commands/CommandsFixture.h"

using namespace driver;

namespace {
class KeysAfterDialogs : public CommandsTest {
 protected:
  // A window partly under the cover window, used last before the program: a window manager that
  // looks for a window to focus when one of the program's goes, finds it first.
  void SetUp() override {
    CommandsTest::SetUp();
    if (HasFatalFailure()) return;
    other = std::make_unique<OtherProgram>("400x300+200+250");
    ASSERT_TRUE(other->Activate());
    Click(OnMemo());
    ASSERT_TRUE(ActiveForTheWindowManager(cover)) << "the program is not active again";
  }
  void TearDown() override {
    other.reset();
    CommandsTest::TearDown();
  }

  std::unique_ptr<OtherProgram> other;
};
}  // namespace

TEST_F(KeysAfterDialogs, SaveAndOpenByKeyboardLeaveTheKeysWithTheMemo) {
  Type("A");
  ASSERT_EQ(MemoTextWhenItIs("A"), "A");
  ShowNotes();
  ASSERT_TRUE(ActiveForTheWindowManager(notes));
  PressKeys({VK_RETURN});  // "speichern", focused at the first showing
  ASSERT_NE(FileDialogWithTheKeys(), nullptr) << "the save dialog";
  Type("notiz");
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
  EXPECT_EQ(ReadBytes(folder / "notiz.txt"), "A");
  EXPECT_TRUE(ActiveForTheWindowManager(cover)) << "after the save";
  Type("B");
  EXPECT_EQ(MemoTextWhenItIs("AB"), "AB");

  ShowNotes();
  ASSERT_TRUE(ActiveForTheWindowManager(notes));
  PressKeys({VK_TAB});  // to "öffnen"
  PressKeys({VK_RETURN});
  ASSERT_NE(FileDialogWithTheKeys(), nullptr) << "the open dialog";
  Type("notiz");
  PressKeys({VK_RETURN});
  ASSERT_EQ(MemoTextWhenItIs("A"), "A");
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
  EXPECT_TRUE(ActiveForTheWindowManager(cover)) << "after the open";
  PressKeys({VK_END});
  Type("C");
  EXPECT_EQ(MemoTextWhenItIs("AC"), "AC");
}

TEST_F(KeysAfterDialogs, ErrorBoxTakesTheKeysAndHandsThemBackToTheNotesDialog) {
  ShowNotes();
  EnterName(PressCommand(Oeffnen), "fehlt.txt");
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = ErrorBox()) != nullptr; }));
  ASSERT_TRUE(ActiveForTheWindowManager(box)) << "keys typed now go elsewhere";
  PressKeys({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return ErrorBox() == nullptr; }));
  ASSERT_TRUE(ActiveForTheWindowManager(notes)) << "the notes dialog is not active again";
  // Its keys work: Alt+F4 hides it, and the memo takes the keys.
  PressKeys({VK_MENU, VK_F4});
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(notes); }));
  EXPECT_TRUE(program->Running());
  EXPECT_TRUE(ActiveForTheWindowManager(cover));
  Type("z");
  EXPECT_EQ(MemoTextWhenItIs("z"), "z");
}
