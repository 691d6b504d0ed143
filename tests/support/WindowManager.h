// What the window manager makes of the program's windows, read from the X server: which window
// holds its focus, and another program's window to switch to.
#pragma once
#include <windows.h>

#include <string>

namespace driver {

// The X window that Wine made for a top-level window; 0 for a window without one.
unsigned long XWindowOf(HWND window);

// Whether the window manager holds `window` for the active one: its _NET_ACTIVE_WINDOW, which
// its own keys such as Alt+F4 act on, and X's keyboard focus. Without a window manager, whether
// the window is active.
bool WindowManagerActivates(HWND window);

// Another program's window, xev's plain one, at `place` (X's geometry, "WIDTHxHEIGHT+X+Y"):
// started by the constructor, which waits until it is on the screen, and ended by the destructor.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& place);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  // Activates it as a task list does when the user picks it; false when its window did not
  // become the window manager's active one.
  bool Activate();

 private:
  std::string tag_;  // its window's name, and the stem of the files that hold its ids
  unsigned long window_ = 0;
};

}  // namespace driver
