// The application object: title, the hidden application window, the message loop, the error
// box, and the always-on-top band around modal boxes, inactivity and minimising.
#pragma once
#include <windows.h>

#include <exception>
#include <new>

#include "vcl/Forms.h"
#include "vcl/Hints.h"
#include "vcl/TopMostBand.h"

class TApplication : public TComponent {
  THintController hints_;  // first: the hint pauses below refer into it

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

  bool Terminated() const { return terminated_; }
  TForm* MainForm() const { return mainForm_; }
  const AnsiString& Title() const { return title_; }
  AnsiString ExeName() const;
  HWND Handle() const { return handle_; }

  int& HintHidePause = hints_.HidePause;
  int& HintPause = hints_.Pause;

  void HandleException(std::exception_ptr error);
  void ShowException(const Exception& error);
  // A message box owned by the application window, with the program's windows disabled meanwhile.
  int MessageBox(const AnsiString& text, const AnsiString& caption, UINT flags);

  void Minimize();
  void Restore();

 private:
  void RegisterForm(TForm* form);
  void KeepTaskbarMenuToRestoreMinimiseClose();
  bool ProcessMessage();
  bool IsDialogKey(const MSG& message);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);

  AnsiString title_;
  HWND handle_ = nullptr;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool quitPosted_ = false;
  bool minimized_ = false;
  bool inactive_ = false;
  bool mainFormPending_ = false;  // started minimised: the main window is shown on restore
  TopMostBand topMost_;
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
  form->SetOwnerWindow(handle_);
  form->AfterConstruction();
  RegisterForm(form);
}

// The platform's entry: creates the application object, runs the program's main routine and
// destroys the application again. Any error escaping the main routine is shown in the start-up
// error box and gives exit code 1; otherwise the exit code is 0.
int RunProgram(void (*mainRoutine)());
