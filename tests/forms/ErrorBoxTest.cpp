#include <gtest/gtest.h>

#include "tests/fixtures/InProcessProgram.h"
#include "tests/support/DebugOutput.h"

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
  driver::DebugOutputCapture debugOutput;
  const SeenBox seen = AnswerMessageBox([] { Raise(EAbort("")); });
  EXPECT_FALSE(seen.appeared);
  EXPECT_TRUE(debugOutput.Texts().empty());
}

// The box shows the message alone; the debugger's output gets the class, the system's error
// code and the system's own text for it, one line per error.
TEST_F(ErrorBox, WritesTheErrorsClassCodeAndSystemTextToTheDebuggersOutput) {
  char systemText[512] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
                 ERROR_RESOURCE_NAME_NOT_FOUND, 0, systemText, sizeof systemText, nullptr);
  std::string text = systemText;
  text.erase(text.find_last_not_of(" \r\n") + 1);
  ASSERT_FALSE(text.empty());
  const struct {
    std::function<void()> raise;
    std::string shown, line;
  } cases[] = {
      {[] { Raise(EResNotFound("Ressource TForm3 nicht gefunden", ERROR_RESOURCE_NAME_NOT_FOUND)); },
       "Ressource TForm3 nicht gefunden.",
       "EResNotFound: Ressource TForm3 nicht gefunden [Systemfehler 1814 (0x00000716): " + text + "]\n"},
      {[] { Raise(Exception("Zeile \xFC")); }, "Zeile \xFC.", "Exception: Zeile \xFC [Systemfehler 0 (0x00000000)]\n"},
  };
  for (const auto& c : cases) {
    driver::DebugOutputCapture debugOutput;
    EXPECT_EQ(AnswerMessageBox(c.raise).text, c.shown);
    EXPECT_EQ(debugOutput.Texts(), std::vector<std::string>{c.line});
  }
}

// The control that holds the mouse capture is told to end its mode (WM_CANCELMODE) before the box
// appears: a drag that an error interrupts ends there, whatever the box does to the capture.
TEST_F(ErrorBox, CancelsTheMouseCaptureBeforeTheBoxAppears) {
  ShowCoverWindow();
  static WNDPROC memoProcedure;
  static int cancelsBeforeTheBox;
  cancelsBeforeTheBox = 0;
  memoProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      MemoWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND window, UINT message, WPARAM w, LPARAM l) {
        // Before the box: the memo still holds the capture and its window is not yet disabled.
        if (message == WM_CANCELMODE && GetCapture() == window && IsWindowEnabled(GetAncestor(window, GA_ROOT))) {
          ++cancelsBeforeTheBox;
        }
        return CallWindowProcA(memoProcedure, window, message, w, l);
      })));
  SetCapture(MemoWindow());
  const SeenBox seen = AnswerMessageBox([] { Raise(Exception("x")); });
  SetWindowLongPtrA(MemoWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(memoProcedure));
  ASSERT_TRUE(seen.appeared);
  EXPECT_EQ(cancelsBeforeTheBox, 1);
  EXPECT_EQ(seen.capture, nullptr);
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
