#include "vcl/Controls.h"

#include <algorithm>

#include "vcl/Barrier.h"

namespace {
constexpr char ObjectProperty[] = "Zorvandel.Object";
}

TWinControl::TWinControl(TComponent* owner, TWinControl* parent) : TComponent(owner), parent_(parent) {
  if (parent_) parent_->controls_.push_back(this);
}

TWinControl::~TWinControl() {
  if (handle_) DestroyWindow(handle_);
  if (parent_) std::erase(parent_->controls_, this);
}

HWND TWinControl::Handle() {
  if (!handle_) CreateHandleTree();
  return handle_;
}

void TWinControl::CreateHandleTree() {
  const HWND parentWindow = parent_ ? parent_->Handle() : nullptr;
  if (handle_) return;  // the parent created it while creating its own children
  const HWND window = CreateWindowHandle(parentWindow);
  if (!window) throw EOutOfMemory(Messages::OutOfMemory);
  if (!handle_) Subclass(window);
  for (TWinControl* child : controls_) child->Handle();
}

TWinControl* TWinControl::FromHandle(HWND window) {
  return window ? static_cast<TWinControl*>(GetPropA(window, ObjectProperty)) : nullptr;
}

void TWinControl::Attach(HWND window) {
  handle_ = window;
  SetPropA(window, ObjectProperty, this);
}

void TWinControl::Subclass(HWND window) {
  Attach(window);
  defaultProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LibraryWindowProc)));
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(defaultProc_, handle_, message, wParam, lParam);
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandler(message, wParam, lParam);
}

LRESULT CALLBACK LibraryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = TWinControl::FromHandle(window);
  if (!control && message == WM_NCCREATE) {
    control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (control) control->Attach(window);
  }
  if (!control) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    const LRESULT result = control->DefaultHandler(message, wParam, lParam);
    RemovePropA(window, ObjectProperty);
    control->handle_ = nullptr;
    return result;
  }
  return Guarded([&] { return control->WndProc(message, wParam, lParam); });
}
