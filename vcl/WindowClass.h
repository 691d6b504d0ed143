// The window classes of the library: registered once for the program's module, with the arrow
// cursor and the program's icon.
#pragma once
#include <windows.h>

inline void RegisterWindowClass(const char* name, WNDPROC procedure, UINT style = 0, HBRUSH background = nullptr) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hIcon = LoadIconA(windowClass.hInstance, "MAINICON");
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);  // fails harmlessly when already registered
}
