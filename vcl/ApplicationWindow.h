// The application window: a zero-size window that only shows the taskbar button, owns the forms
// and the message boxes, minimises and restores the program as a whole, and takes the program's
// always-on-top windows out of their band while a modal box is up (it is disabled then) and
// while the program is inactive or minimised.
#pragma once
#include <memory>

#include "rtl/SysUtils.h"
#include "vcl/FocusHandOff.h"
#include "vcl/HintController.h"
#include "vcl/TopMostBand.h"
#include "vcl/Window.h"

class TForm;

class TApplicationWindow : public TWindow {
 public:
  TApplicationWindow(const AnsiString& title, THintController& hints);

  void SetMainForm(TForm* form) { mainForm_ = form; }
  // Shows the taskbar button, without activating, once the main form is on the screen.
  void ShowBehindMainForm();
  // Shows the taskbar button minimised; the main form appears on the first restore.
  void StartMinimized();
  void Minimize();
  void Restore();
  // Moves the window to the centre of the monitor that holds `window`: a message box it owns
  // appears there.
  void CentreOnMonitorOf(HWND window);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void KeepTaskbarMenuToRestoreMinimiseClose();
  HWND MainWindow() const;

  THintController& hints_;
  TForm* mainForm_ = nullptr;
  TopMostBand topMost_;
  std::unique_ptr<TFocusHandOff> focusHandOff_;
  bool minimized_ = false;
  bool inactive_ = false;
  bool mainFormPending_ = false;  // started minimised: the main window is shown on restore
};
