// The one link from a window handle to its object and the one window procedure of the library.
// A window of the library's own classes is linked at WM_NCCREATE and sees every message from
// there on; what comes before it (WM_GETMINMAXINFO, for an overlapped window or one with a
// sizing frame) goes to DefWindowProcA. A system control (EDIT, BUTTON) is linked and subclassed
// right after creation. Every message enters through the exception barrier and reaches
// HandleMessage.
#pragma once
#include <windows.h>

#include "vcl/Classes.h"

// A window class of the library, registered on first use with the arrow cursor and the
// program's icon.
struct TWindowClass {
  const char* Name;
  UINT Style = 0;
  HBRUSH Background = nullptr;
};

// What CreateWindowExA takes, with the position and size in screen pixels.
struct TWindowParams {
  const char* Caption = "";
  DWORD Style = 0;
  DWORD ExStyle = 0;
  RECT Bounds{};  // left, top, right, bottom
  HWND Parent = nullptr;  // the parent of a child window, the owner of a top-level one
};

// A component, so that every control has one line of base classes; the application and hint
// windows have no owner.
class TWindow : public TComponent {
 public:
  explicit TWindow(TComponent* owner = nullptr) : TComponent(owner) {}
  ~TWindow() override;

  HWND Window() const { return window_; }  // nullptr until created and after destruction
  static TWindow* FromHandle(HWND window);

 protected:
  // Both raise EOutOfMemory, with the system's error code, when the window cannot be created.
  HWND CreateOwnWindow(const TWindowClass& windowClass, const TWindowParams& params);
  HWND CreateSystemWindow(const char* className, const TWindowParams& params);
  void DestroyOwnWindow();

  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The class's own handling: DefWindowProcA, or the system control's window procedure.
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Links the window to this object; false, with the system's error code, when it cannot.
  bool Attach(HWND window);
  // Links a system control to this object and puts WindowProc in front of the control's own
  // procedure; the system's error code when it cannot, else ERROR_SUCCESS.
  DWORD Subclass(HWND window);

  HWND window_ = nullptr;
  WNDPROC defaultProc_ = DefWindowProcA;
};
