// Makes an X window manager's focus follow the window that the program activates, as Wine runs
// the program.
//
// A window manager decides by itself which window holds its focus: the one that its own Alt+F4
// closes and that X hands the keys to. Wine 8 tells it nothing when a program activates a
// window, so its focus stays where it was unless its rules for a newly shown window pick the new
// one, and for the program's forms they do not: openbox focuses no normal window that is left out
// of the task list (Wine leaves out every owned window), mutter none that an always-on-top window
// covers. A newly shown dialog of the active program that nothing covers, each of them focuses;
// and when a window manager focuses a window that cannot be activated, such as an empty one, Wine
// moves X's focus on to the window that Windows holds active, which the window manager then takes
// for the program's own choice. The hand-off window is that dialog: an empty popup owned by the
// application window (an owned popup is a dialog to Wine, and its system menu makes Wine leave it
// to the window manager), shown afresh at a free corner of the screen after each activation that
// the program makes. On Windows it has no size, no taskbar button and takes no activation:
// nothing changes there.
#pragma once
#include "vcl/Window.h"

class TFocusHandOff : public TWindow {
 public:
  explicit TFocusHandOff(HWND applicationWindow);
  ~TFocusHandOff() override;

  // Shows the hand-off window afresh, without activating it.
  void Follow();
};

// After the program has activated a window: the application's hand-off window shows itself
// afresh; nothing when there is no application.
void FollowActivation();
