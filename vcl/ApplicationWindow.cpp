#include "vcl/ApplicationWindow.h"

#include "vcl/Forms.h"
#include "vcl/Monitors.h"

TApplicationWindow::TApplicationWindow(const AnsiString& title, THintController& hints) : hints_(hints) {
  const int left = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int top = GetSystemMetrics(SM_CYSCREEN) / 2;
  CreateOwnWindow({"TApplication"}, {.Caption = title.c_str(),
                                     .Style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                     .Bounds = {left, top, left, top}});
  KeepTaskbarMenuToRestoreMinimiseClose();
  focusHandOff_ = std::make_unique<TFocusHandOff>(Window());
}

// The taskbar button's menu is the application window's system menu. Of it only restore,
// minimise and close mean something for a window that the user never sees.
void TApplicationWindow::KeepTaskbarMenuToRestoreMinimiseClose() {
  const HMENU menu = GetSystemMenu(Window(), FALSE);
  for (int item = GetMenuItemCount(menu) - 1; item >= 0; --item) {
    const UINT command = GetMenuItemID(menu, item);
    if (command != SC_RESTORE && command != SC_MINIMIZE && command != SC_CLOSE) DeleteMenu(menu, item, MF_BYPOSITION);
  }
  InsertMenuA(menu, SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

HWND TApplicationWindow::MainWindow() const { return mainForm_ ? mainForm_->Handle() : nullptr; }

void TApplicationWindow::StartMinimized() {
  mainFormPending_ = true;
  minimized_ = true;
  ShowWindow(Window(), SW_SHOWMINNOACTIVE);
}

// xfwm4 keeps an owned window in its owner's layer: taking in the owner, it sets the owner's
// normal layer on the main form too, which is already on the screen and owned by this window.
// Asking for the always-on-top band once more, after this window has gone on the screen, puts the
// main form back into the window manager's top layer; on Windows and for the other window
// managers it changes nothing. Without the hidden window that the take-out needs, the program
// goes on as the window manager has placed it.
void TApplicationWindow::ShowBehindMainForm() {
  ShowWindow(Window(), SW_SHOWNOACTIVATE);
  try {
    topMost_.TakeOut(Window(), MainWindow(), TopMostBand::AllWindows);
  } catch (const EOutOfMemory&) {
    return;
  }
  topMost_.PutBack();
}

void TApplicationWindow::Minimize() {
  if (minimized_) return;
  minimized_ = true;
  topMost_.TakeOut(Window(), MainWindow(), TopMostBand::AboveMainWindow);
  ShowOwnedPopups(Window(), FALSE);
  ShowWindow(Window(), SW_MINIMIZE);
}

void TApplicationWindow::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  ShowWindow(Window(), SW_RESTORE);
  if (mainFormPending_) {
    mainFormPending_ = false;
    mainForm_->ShowFirst(SW_SHOWNORMAL);
    return;
  }
  ShowOwnedPopups(Window(), TRUE);
  topMost_.PutBack();
  if (mainForm_) SetForegroundWindow(mainForm_->Handle());
  FollowActivation();
}

void TApplicationWindow::CentreOnMonitorOf(HWND window) {
  const RECT monitor = MonitorRectOf(window);
  SetWindowPos(Window(), nullptr, (monitor.left + monitor.right) / 2, (monitor.top + monitor.bottom) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ENABLE:
      if (wParam) {
        topMost_.PutBack();
      } else {
        topMost_.TakeOut(Window(), MainWindow(), TopMostBand::AllWindows);
      }
      return 0;
    case WM_ACTIVATEAPP:
      if (!wParam && !inactive_) {
        inactive_ = true;
        hints_.Cancel();
        topMost_.TakeOut(Window(), MainWindow(), TopMostBand::AboveMainWindow);
      } else if (wParam && inactive_) {
        inactive_ = false;
        topMost_.PutBack();
      }
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MINIMIZE:
          Minimize();
          return 0;
        case SC_RESTORE:
          Restore();
          return 0;
      }
      break;
    case WM_CLOSE:
      if (mainForm_) mainForm_->Close();
      return 0;
    case WM_ENTERIDLE:
      // A modal box that this window owns is up and waits for input.
      if (wParam == MSGF_DIALOGBOX) focusHandOff_->FollowModalBox();
      break;
  }
  return DefaultHandler(message, wParam, lParam);
}
