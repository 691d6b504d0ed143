#include "vcl/Application.h"

#include "vcl/Barrier.h"
#include "vcl/DebugReport.h"
#include "vcl/ErrorText.h"
#include "vcl/TaskWindowsDisabled.h"
#include "vcl/Title.h"

TApplication* Application = nullptr;

namespace {
// The start mode that Windows passed to the process.
int StartMode() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

AnsiString ProgramFileName() {
  // At most 255 characters and the terminating NUL, which the spare byte guarantees on every system.
  char path[257] = {};
  GetModuleFileNameA(nullptr, path, 256);
  return path;
}
}  // namespace

TApplication::TApplication()
    : TComponent(nullptr), title_(TitleFromExeName(ProgramFileName())), window_(title_, hints_) {
  Application = this;
  SetEscapedErrorSink([this] { HandleException(std::current_exception()); });
}

TApplication::~TApplication() {
  hints_.Cancel();
  while (!Components().empty()) delete Components().back();  // the forms, before the window
  SetEscapedErrorSink(nullptr);
  if (Application == this) Application = nullptr;
}

AnsiString TApplication::ExeName() const { return ProgramFileName(); }

void TApplication::RegisterForm(TForm* form) {
  if (mainForm_) return;
  form->Handle();
  mainForm_ = form;
  window_.SetMainForm(form);
  form->SetCloseEndsProgram([this] { Terminate(); });
}

void TApplication::Run() {
  if (!mainForm_) return;
  const int mode = StartMode();
  if (mode == SW_SHOWMINNOACTIVE) {
    window_.StartMinimized();
  } else {
    // The main form goes on the screen before the application window that owns it: a window
    // manager gives the keyboard to a program's first window, and Wine can hand it on from the
    // application window only to a form that is already on the screen.
    mainForm_->ShowFirst(mode == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    window_.ShowBehindMainForm();
  }
  while (!terminated_) {
    if (!ProcessMessage()) {
      // The queue is empty: a quit request that a nested loop took has had all its predecessors.
      if (quitPosted_) break;
      WaitMessage();
    }
  }
  terminated_ = true;
  hints_.Cancel();
}

void TApplication::Terminate() {
  quitPosted_ = true;
  PostQuitMessage(0);
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

bool TApplication::ProcessMessage() {
  MSG message;
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (message.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  hints_.Observe(message);
  if (PerformDialogKey(message)) return true;
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return true;
}

bool TApplication::PerformDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  TWinControl* control = TWinControl::FromHandle(message.hwnd);
  if (!control || control->WantsKey(message.wParam)) return false;
  TForm* form = GetParentForm(control);
  return form && Guarded([&] { return LRESULT{form->DialogKey(control, message.wParam)}; }, 1) != 0;
}

void TApplication::HandleException(std::exception_ptr error) {
  if (const HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
  try {
    std::rethrow_exception(error);
  } catch (...) {
    ForCurrentException([this](const Exception& e) {
      if (!dynamic_cast<const EAbort*>(&e)) ShowException(e);
    });
  }
}

void TApplication::ShowException(const Exception& error) {
  ReportToDebugger(error);
  MessageBox(ErrorBoxText(error.Message), title_, MB_ICONERROR | MB_OK);
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, UINT flags) {
  TaskWindowsDisabled disabled;
  // A box appears on the monitor of its owner: the active window's.
  if (const HWND active = disabled.PreviouslyActive()) window_.CentreOnMonitorOf(active);
  return ::MessageBoxA(Handle(), text.c_str(), caption.c_str(), flags);
}
