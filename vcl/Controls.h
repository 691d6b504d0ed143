// Windowed controls: the link between a window handle and its object, and the one window
// procedure through which every message enters the library.
#pragma once
#include <windows.h>

#include "vcl/Classes.h"
#include "rtl/SysUtils.h"

enum TCursor { crDefault, crHandPoint };
enum TAlign { alNone, alClient };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsSizeToolWin };

struct TBounds {
  int Left, Top, Width, Height;  // design pixels
};

class TWinControl : public TComponent {
 public:
  TWinControl(TComponent* owner, TWinControl* parent);
  ~TWinControl() override;

  HWND Handle();  // creates the window (and its children) if it does not exist yet
  bool HandleAllocated() const { return handle_ != nullptr; }
  LRESULT Perform(UINT message, WPARAM wParam, LPARAM lParam) { return WndProc(message, wParam, lParam); }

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
  // A message that the parent window received about this control (WM_COMMAND, WM_CTLCOLOR...);
  // true when the control answered it.
  virtual bool Reflected(UINT /*message*/, WPARAM /*wParam*/, LRESULT& /*result*/) { return false; }

  static TWinControl* FromHandle(HWND window);

 protected:
  virtual HWND CreateWindowHandle(HWND parentWindow) = 0;
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

  // Routes a system-class window (EDIT, BUTTON) through the library's window procedure.
  void Subclass(HWND window);
  friend LRESULT CALLBACK LibraryWindowProc(HWND, UINT, WPARAM, LPARAM);

 private:
  void Attach(HWND window);
  void CreateHandleTree();

  TWinControl* parent_;
  std::vector<TWinControl*> controls_;
  HWND handle_ = nullptr;
  WNDPROC defaultProc_ = DefWindowProcA;
};

LRESULT CALLBACK LibraryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
