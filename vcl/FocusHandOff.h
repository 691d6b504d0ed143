// Makes an X window manager's keyboard focus follow the window that the program activates, as
// Wine runs it.
//
// A window manager decides by itself which window holds its focus: the one its own Alt+F4 closes
// and the one that X hands the keys to. Wine 8 does not tell it when a program activates one of
// its windows, and the window managers' rules for newly shown windows pass over the program's
// forms: openbox gives no focus to a normal window left out of the task list (every owned
// window), mutter none to a window shown by the program without a user's action of its own. What
// each of them does is focus a newly shown dialog of the active program, and for a window that
// cannot be activated, such as an empty one, Wine passes that focus on to the window that
// Windows holds active. The hand-off window is such a dialog: an empty popup owned by the
// application window, shown afresh after every activation that the program makes. On Windows it
// has no size, no taskbar button and takes no activation, so nothing changes there.
#pragma once
#include "vcl/Window.h"

class TFocusHandOff : public TWindow {
 public:
  explicit TFocusHandOff(HWND applicationWindow);
  ~TFocusHandOff() override;

  // Shows the hand-off window afresh, without activating it.
  void Follow();

 private:
  HWND applicationWindow_;
};

// After the program has activated a window: the hand-off window of the running application
// shows itself afresh; nothing when there is none.
void FollowActivation();
