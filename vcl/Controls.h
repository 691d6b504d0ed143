// Windowed controls: components with a window of their own inside a parent control, created on
// first use together with their children.
#pragma once
#include <windows.h>

#include "rtl/SysUtils.h"
#include "vcl/Classes.h"
#include "vcl/Metrics.h"
#include "vcl/Window.h"

enum TCursor { crDefault, crHandPoint };
enum TAlign { alNone, alClient };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsSizeToolWin };

class TWinControl : public TWindow {
 public:
  TWinControl(TComponent* owner, TWinControl* parent);
  ~TWinControl() override;

  HWND Handle();  // creates the window (and its children) if it does not exist yet
  bool HandleAllocated() const { return Window() != nullptr; }
  LRESULT Perform(UINT message, WPARAM wParam, LPARAM lParam) { return HandleMessage(message, wParam, lParam); }

  // Moves and sizes the window; its place in the Z-order and the activation stay.
  void SetBounds(const RECT& bounds);

  TWinControl* Parent() const { return parent_; }
  const std::vector<TWinControl*>& Controls() const { return controls_; }

  TAlign Align = alNone;
  int TabOrder = 0;
  bool TabStop = false;
  AnsiString Hint;
  bool ShowHint = false;

  // Keys that the control handles itself; the others are dialog keys of its form.
  virtual bool WantsKey(WPARAM /*virtualKey*/) const { return true; }
  virtual void Click() {}
  // A notification about this control that its parent window received (WM_COMMAND,
  // WM_CTLCOLOR...): the control acts on it and sets the answer; true when it did.
  virtual bool HandleNotification(UINT /*message*/, WPARAM /*wParam*/, LRESULT& /*result*/) { return false; }
  // The form moved to a monitor of another density and has made its font for it: the control
  // takes its size and font for the density.
  virtual void ChangeDpi(UINT /*dpi*/) {}

  static TWinControl* FromHandle(HWND window);

 protected:
  // Creates the control's window in the parent window; EOutOfMemory when the system cannot.
  virtual void CreateWindowHandle(HWND parentWindow) = 0;

 private:
  void CreateHandleTree();

  TWinControl* parent_;
  std::vector<TWinControl*> controls_;
};
