/*
 * Ties a window handle to its object through a window property and routes the window's messages to
 * that object. Own windows pass the object as creation data, which WindowProc attaches at
 * WM_NCCREATE; system controls are attached and subclassed after creation. From then on WindowProc
 * finds the object by the property and calls HandleMessage, whose default passes the message on to
 * defaultProc_. WM_NCDESTROY cuts the link, so window_ is null once the window is gone.
 */
#include "vcl/Window.h"

#include "rtl/SysUtils.h"
#include "vcl/Barrier.h"

namespace {
constexpr char ObjectProperty[] = "Zorvandel.Object";

// The window, or EOutOfMemory with the system's reason when it cannot be created.
HWND CreateWith(const char* className, const TWindowParams& params, void* creationData) {
  const RECT& b = params.Bounds;
  const HWND window = CreateWindowExA(params.ExStyle, className, params.Caption, params.Style, b.left, b.top,
                                      b.right - b.left, b.bottom - b.top, params.Parent, nullptr,
                                      GetModuleHandleA(nullptr), creationData);
  if (!window) throw OutOfMemoryError(GetLastError());
  return window;
}
}  // namespace

// Derived parts are already gone here, so messages sent during this destruction reach only
// TWindow's own HandleMessage; a class whose handler or painting needs its members destroys the
// window in its own destructor, as TMemo does.
TWindow::~TWindow() { DestroyOwnWindow(); }

TWindow* TWindow::FromHandle(HWND window) {
  return window ? static_cast<TWindow*>(GetPropA(window, ObjectProperty)) : nullptr;
}

HWND TWindow::CreateOwnWindow(const TWindowClass& windowClass, const TWindowParams& params) {
  WNDCLASSEXA registration{};
  registration.cbSize = sizeof registration;
  registration.style = windowClass.Style;
  registration.lpfnWndProc = &WindowProc;
  registration.hInstance = GetModuleHandleA(nullptr);
  registration.hIcon = LoadIconA(registration.hInstance, "MAINICON");
  registration.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  registration.hbrBackground = windowClass.Background;
  registration.lpszClassName = windowClass.Name;
  // Each call registers again; a class that already exists counts as success and keeps the style
  // and background of its first registration.
  if (!RegisterClassExA(&registration) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw OutOfMemoryError(GetLastError());
  }
  return CreateWith(windowClass.Name, params, this);
}

HWND TWindow::CreateSystemWindow(const char* className, const TWindowParams& params) {
  const HWND window = CreateWith(className, params, nullptr);
  const DWORD error = Subclass(window);
  if (error != ERROR_SUCCESS) {
    // WindowProc is not in front of the control here, so its WM_NCDESTROY clean-up will not run
    // and the link is undone by hand.
    RemovePropA(window, ObjectProperty);
    DestroyWindow(window);
    window_ = nullptr;
    throw OutOfMemoryError(error);
  }
  return window;
}

DWORD TWindow::Subclass(HWND window) {
  // Either call may fail without an error code: a stale one is cleared first, and a failure
  // without one counts as lack of memory. A control always has a procedure, so 0 from the
  // subclassing is a failure.
  SetLastError(ERROR_SUCCESS);
  const LONG_PTR controlProc =
      Attach(window) ? SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc)) : 0;
  if (!controlProc) {
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_NOT_ENOUGH_MEMORY;
  }
  defaultProc_ = reinterpret_cast<WNDPROC>(controlProc);
  return ERROR_SUCCESS;
}

void TWindow::DestroyOwnWindow() {
  if (window_) DestroyWindow(window_);
}

bool TWindow::Attach(HWND window) {
  window_ = window;
  return SetPropA(window, ObjectProperty, this);
}

LRESULT TWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandler(message, wParam, lParam);
}

LRESULT TWindow::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(defaultProc_, window_, message, wParam, lParam);
}

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWindow* object = FromHandle(window);
  if (!object && message == WM_NCCREATE) {
    object = static_cast<TWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    // A window that cannot be linked to its object is not created (CreateWith reports it).
    if (object && !object->Attach(window)) return FALSE;
  }
  if (!object) return DefWindowProcA(window, message, wParam, lParam);
  // This last message skips HandleMessage; the default handling runs first because it still needs
  // window_.
  if (message == WM_NCDESTROY) {
    const LRESULT result = object->DefaultHandler(message, wParam, lParam);
    RemovePropA(window, ObjectProperty);
    object->window_ = nullptr;
    return result;
  }
  return Guarded([&] { return object->HandleMessage(message, wParam, lParam); });
}
