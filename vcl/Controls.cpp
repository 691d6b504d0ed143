/*
 * Creates control windows on demand from the top down: asking for one handle first makes the
 * parent's window, and each new window then brings in its children.
 */
#include "vcl/Controls.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* owner, TWinControl* parent) : TWindow(owner), parent_(parent) {
  if (parent_) parent_->controls_.push_back(this);
}

TWinControl::~TWinControl() {
  DestroyOwnWindow();
  if (parent_) std::erase(parent_->controls_, this);
}

HWND TWinControl::Handle() {
  if (!HandleAllocated()) CreateHandleTree();
  return Window();
}

void TWinControl::CreateHandleTree() {
  const HWND parentWindow = parent_ ? parent_->Handle() : nullptr;
  if (HandleAllocated()) return;  // the parent created it while creating its own children
  CreateWindowHandle(parentWindow);
  // Handle() leaves a child that already has its window unchanged.
  for (TWinControl* child : controls_) child->Handle();
}

void TWinControl::SetBounds(const RECT& bounds) {
  SetWindowPos(Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The cast gives null for a window that is no control, which PerformDialogKey relies on.
TWinControl* TWinControl::FromHandle(HWND window) { return dynamic_cast<TWinControl*>(TWindow::FromHandle(window)); }
