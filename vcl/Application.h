// The application object: the title, the forms it creates, the message loop with its dialog
// keys and hints, and the error box for errors that escape an event handler.
#pragma once
#include <windows.h>

#include <exception>
#include <new>

#include "vcl/ApplicationWindow.h"
#include "vcl/Forms.h"
#include "vcl/HintController.h"

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  void Initialize() {}
  // Allocates the form, stores it in the reference, then constructs it owned by the application.
  template <class Form>
  void CreateForm(Form*& reference);
  void Run();
  void Terminate();
  // Handles every message that is waiting, then returns.
  void ProcessMessages();

  TForm* MainForm() const { return mainForm_; }
  const AnsiString& Title() const { return title_; }
  AnsiString ExeName() const;
  HWND Handle() const { return window_.Window(); }

 private:
  // Declared before window_: the application window's message handling cancels the hint, so the
  // controller is made before that window and destroyed after it.
  THintController hints_;

 public:
  int& HintHidePause = hints_.HidePause;
  int& HintPause = hints_.Pause;

  // The error box: an error that escapes an event handler, shown with the title as caption
  // (nothing for EAbort), after the mouse capture is cancelled, and written to the debugger's
  // output with its cause.
  void HandleException(std::exception_ptr error);
  void ShowException(const Exception& error);
  // A message box owned by the application window, with the program's windows disabled meanwhile.
  int MessageBox(const AnsiString& text, const AnsiString& caption, UINT flags);

 private:
  void RegisterForm(TForm* form);
  bool ProcessMessage();
  // Tab, arrow and Enter keys that the focused control leaves to its form: they move the focus
  // or press the focused button. True when the key was used so.
  bool PerformDialogKey(const MSG& message);

  AnsiString title_;
  TApplicationWindow window_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool quitPosted_ = false;
};

extern TApplication* Application;

template <class Form>
void TApplication::CreateForm(Form*& reference) {
  void* memory = ::operator new(sizeof(Form));
  reference = static_cast<Form*>(memory);
  Form* form;
  try {
    form = new (memory) Form(this);
  } catch (...) {
    ::operator delete(memory);
    reference = nullptr;
    throw;
  }
  form->SetOwnerWindow(Handle());
  form->AfterConstruction();
  RegisterForm(form);
}
