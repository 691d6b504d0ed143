#include <gtest/gtest.h>

#include "tests/fixtures/InProcessProgram.h"

namespace {
using ErrorBox = InProcessProgram;

template <class Error>
void Raise(const Error& error) {
  try {
    throw error;
  } catch (...) {
    Application->HandleException(std::current_exception());
  }
}
}  // namespace

TEST_F(ErrorBox, ShowsTheMessageUnderTheTitleWithAllProgramWindowsDisabledAndBelowIt) {
  ShowCoverWindow();
  Form2->Show();
  const SeenBox seen = AnswerMessageBox([] { Raise(Exception("Stream-Read-Fehler")); });
  ASSERT_TRUE(seen.appeared);
  EXPECT_EQ(seen.text, "Stream-Read-Fehler.");
  EXPECT_EQ(seen.caption, Application->Title());
  EXPECT_EQ(seen.owner, Application->Handle());
  EXPECT_FALSE(seen.coverEnabled);
  EXPECT_FALSE(seen.notesEnabled);
  EXPECT_FALSE(seen.applicationEnabled);
  EXPECT_FALSE(seen.coverTopMost);
  EXPECT_FALSE(seen.notesTopMost);
  // Afterwards: enabled, on top, and the window that was active is active again.
  EXPECT_TRUE(IsWindowEnabled(CoverWindow()) && IsWindowEnabled(NotesDialog()));
  EXPECT_TRUE(IsTopMost(CoverWindow()) && IsTopMost(NotesDialog()));
  EXPECT_EQ(GetActiveWindow(), NotesDialog());
}

TEST_F(ErrorBox, AbortShowsNothing) {
  const SeenBox seen = AnswerMessageBox([] { Raise(EAbort("")); });
  EXPECT_FALSE(seen.appeared);
}

TEST_F(ErrorBox, CancelsTheMouseCaptureFirst) {
  ShowCoverWindow();
  SetCapture(MemoWindow());
  AnswerMessageBox([] { Raise(Exception("x")); });
  EXPECT_EQ(GetCapture(), nullptr);
}

// A double click runs OnDblClick, then OnMouseDown: an error in the first ends the handling of
// the message there.
TEST_F(ErrorBox, AnErrorInAnEventHandlerSkipsTheRestOfTheMessageAndTheProgramGoesOn) {
  ShowCoverWindow();
  bool mouseDownRan = false;
  Form1->Memo1->OnDblClick = [](TObject*) { throw Exception("Systemressourcen ersch\xF6pft."); };
  Form1->Memo1->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { mouseDownRan = true; };
  const SeenBox seen = AnswerMessageBox(
      [&] { SendMessageA(MemoWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10)); });
  EXPECT_EQ(seen.text, "Systemressourcen ersch\xF6pft.");
  EXPECT_FALSE(mouseDownRan);
  EXPECT_TRUE(IsWindow(CoverWindow()));
  EXPECT_TRUE(IsWindowEnabled(CoverWindow()));
}

namespace {
class TFailingCreateForm : public TForm {
 public:
  explicit TFailingCreateForm(TComponent* owner) : TForm(owner, TFormSettings{}) {
    OnCreate = [this](TObject*) {
      Handle();
      throw Exception("Fehler beim Erzeugen");
    };
  }
};

class TFailingConstructionForm : public TForm {
 public:
  explicit TFailingConstructionForm(TComponent* owner) : TForm(owner, TFormSettings{}) {
    throw EResNotFound(Format(Messages::ResourceNotFound, "TFailingConstructionForm"));
  }
};
}  // namespace

TEST_F(ErrorBox, AnErrorInACreateHandlerIsShownAndCreationGoesOn) {
  TFailingCreateForm* form = nullptr;
  const SeenBox seen = AnswerMessageBox([&] { Application->CreateForm<TFailingCreateForm>(form); });
  EXPECT_EQ(seen.text, "Fehler beim Erzeugen.");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(IsWindow(form->Handle()));
}

TEST_F(ErrorBox, AFailedConstructionClearsTheReferenceAndPassesTheErrorOn) {
  TFailingConstructionForm* form = reinterpret_cast<TFailingConstructionForm*>(1);
  EXPECT_THROW(Application->CreateForm<TFailingConstructionForm>(form), EResNotFound);
  EXPECT_EQ(form, nullptr);
}
