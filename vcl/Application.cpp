#include "vcl/Application.h"

#include "vcl/Barrier.h"
#include "vcl/ErrorText.h"
#include "vcl/Monitors.h"
#include "vcl/TaskWindows.h"
#include "vcl/Title.h"
#include "vcl/WindowClass.h"

TApplication* Application = nullptr;

namespace {
constexpr char WindowClass[] = "TApplication";

// The start mode that Windows passed to the process.
int StartMode() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}
}  // namespace

TApplication::TApplication() : TComponent(nullptr), title_(TitleFromExeName(ExeName())) {
  Application = this;
  SetEscapedErrorSink([this] { HandleException(std::current_exception()); });
  RegisterWindowClass(WindowClass, &WindowProc);
  // Zero size and centred on the screen: it never shows content, only the taskbar button.
  handle_ = CreateWindowExA(0, WindowClass, title_.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
                            nullptr, GetModuleHandleA(nullptr), this);
  SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  KeepTaskbarMenuToRestoreMinimiseClose();
}

// The taskbar button's menu is the application window's system menu. Of it only restore,
// minimise and close mean something for a window that the user never sees.
void TApplication::KeepTaskbarMenuToRestoreMinimiseClose() {
  const HMENU menu = GetSystemMenu(handle_, FALSE);
  for (int item = GetMenuItemCount(menu) - 1; item >= 0; --item) {
    const UINT command = GetMenuItemID(menu, item);
    if (command != SC_RESTORE && command != SC_MINIMIZE && command != SC_CLOSE) DeleteMenu(menu, item, MF_BYPOSITION);
  }
  InsertMenuA(menu, SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

TApplication::~TApplication() {
  hints_.Cancel();
  while (!Components().empty()) delete Components().back();  // the forms, before the window
  DestroyWindow(handle_);
  SetEscapedErrorSink(nullptr);
  if (Application == this) Application = nullptr;
}

AnsiString TApplication::ExeName() const {
  // At most 255 characters and the terminating NUL, which the spare byte guarantees on every system.
  char path[257] = {};
  GetModuleFileNameA(nullptr, path, 256);
  return path;
}

void TApplication::RegisterForm(TForm* form) {
  if (mainForm_) return;
  form->Handle();
  mainForm_ = form;
  form->SetCloseEndsProgram([this] { Terminate(); });
}

void TApplication::Run() {
  if (!mainForm_) return;
  const int mode = StartMode();
  if (mode == SW_SHOWMINNOACTIVE) {
    mainFormPending_ = true;
    minimized_ = true;
    ShowWindow(handle_, SW_SHOWMINNOACTIVE);
  } else {
    ShowWindow(handle_, SW_SHOWNOACTIVATE);
    mainForm_->ShowFirst(mode == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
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
  if (IsDialogKey(message)) return true;
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return true;
}

bool TApplication::IsDialogKey(const MSG& message) {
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
  MessageBox(ErrorBoxText(error.Message), title_, MB_ICONERROR | MB_OK);
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, UINT flags) {
  TaskWindowsDisabled disabled;
  // The box appears on the monitor of its owner: put the zero-size owner where the active
  // window's monitor has its centre.
  if (const HWND active = disabled.PreviouslyActive()) {
    const RECT monitor = MonitorInfoOf(MonitorFromWindow(active, MONITOR_DEFAULTTONEAREST)).rcMonitor;
    SetWindowPos(handle_, nullptr, (monitor.left + monitor.right) / 2, (monitor.top + monitor.bottom) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return ::MessageBoxA(handle_, text.c_str(), caption.c_str(), flags);
}

void TApplication::Minimize() {
  if (minimized_) return;
  minimized_ = true;
  topMost_.TakeOut(handle_, mainForm_ ? mainForm_->Handle() : nullptr, TopMostBand::AboveMainWindow);
  ShowOwnedPopups(handle_, FALSE);
  ShowWindow(handle_, SW_MINIMIZE);
}

void TApplication::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  ShowWindow(handle_, SW_RESTORE);
  if (mainFormPending_) {
    mainFormPending_ = false;
    mainForm_->ShowFirst(SW_SHOWNORMAL);
    return;
  }
  ShowOwnedPopups(handle_, TRUE);
  topMost_.PutBack();
  if (mainForm_) SetForegroundWindow(mainForm_->Handle());
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* application = reinterpret_cast<TApplication*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!application) return DefWindowProcA(window, message, wParam, lParam);
  return Guarded([&] { return application->HandleWindowMessage(message, wParam, lParam); });
}

LRESULT TApplication::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND mainWindow = mainForm_ ? mainForm_->Handle() : nullptr;
  switch (message) {
    case WM_ENABLE:
      if (wParam) {
        topMost_.PutBack();
      } else {
        topMost_.TakeOut(handle_, mainWindow, TopMostBand::AllWindows);
      }
      return 0;
    case WM_ACTIVATEAPP:
      if (!wParam && !inactive_) {
        inactive_ = true;
        hints_.Cancel();
        topMost_.TakeOut(handle_, mainWindow, TopMostBand::AboveMainWindow);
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
  }
  return DefWindowProcA(handle_, message, wParam, lParam);
}
