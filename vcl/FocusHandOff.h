// Makes an X window manager's focus follow the window that the program activates, as Wine runs
// the program.
//
// A window manager decides by itself which window holds its focus: the one that its own Alt+F4
// closes and that X hands the keys to. Wine 8 tells it nothing when a program activates a
// window, so its focus stays where it was unless its rules for a newly shown window pick the new
// one, and for the program's forms they do not: openbox focuses no normal window that is left out
// of the task list (Wine leaves out every owned window), mutter none that an always-on-top window
// covers. A newly shown dialog of the active program that nothing covers, each of them focuses;
// and when a window manager focuses a window that takes no activation, Wine moves X's focus on to
// the window that Windows holds active, which the window manager then takes for the program's own
// choice. The hand-off window is that dialog: a popup with nothing to see, owned by the
// application window (an owned popup is a dialog to Wine, and its system menu makes Wine leave it
// to the window manager), shown afresh at a free corner of the screen after each activation that
// the program makes.
//
// The window manager's stacking must follow as well. mutter maps a newly shown window that an
// always-on-top window overlaps, and that it therefore does not focus, just below its focus window:
// the notes dialog below the cover window. Wine asks the window manager to raise a window only when
// the window's place among Windows' windows changes, and the raise that showing a window makes goes
// out before the window manager has taken the window in, so it is undone. The window manager's
// take-focus request for the hand-off window comes after it has taken in every window shown before:
// Wine hands it to the program as WM_MOUSEACTIVATE when the window has a size, and the hand-off
// window then raises the window that the program has just shown at the top of the always-on-top
// band once more, in a way that Wine passes on. It answers that it takes no activation, and Wine
// gives the focus to the active window as before.
//
// On Windows it is one pixel with an empty window region: nothing to see and nothing to click,
// no taskbar button, and it takes no activation: nothing changes there.
#pragma once
#include "vcl/Window.h"

class TFocusHandOff : public TWindow {
 public:
  explicit TFocusHandOff(HWND applicationWindow);
  ~TFocusHandOff() override;

  // Shows the hand-off window afresh, without activating it; `shownOnTop`, when given, goes to
  // the top of the always-on-top band once more when the window manager asks to focus it.
  void Follow(HWND shownOnTop);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND raiseAgain_ = nullptr;
};

// After the program has activated a window, and shown `shownOnTop` at the top of the
// always-on-top band if given: the application's hand-off window shows itself afresh; nothing
// when there is no application.
void FollowActivation(HWND shownOnTop = nullptr);
