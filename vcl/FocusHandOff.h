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
// icewm focuses a newly shown owned window only while the window that owns it holds its focus, and
// the application window, which owns the forms and the modal boxes, never does. So the hand-off
// window that follows the showing of a form or of a modal box is shown owned by the window that was
// active before, which is the one that the window manager focuses; after any other activation it
// is owned by the application window.
//
// The hand-off is two such windows, shown afresh in turn, so that one of them stays shown while
// the other is hidden and shown again. When a window of the program goes, a message box say,
// openbox moves its focus to the first window in its focus order that it may focus: of the
// program's windows only a dialog, which leaves the hand-off windows, and none whose hiding has
// already reached the X server. Were that the only hand-off window, the focus would go to another
// program's window, and the hand-off window shown right after could not take it from there:
// openbox lets no owned window take the focus from another program's window.
//
// On Windows they are one pixel each, with an empty window region: nothing to see and nothing to
// click, no taskbar button, and they take no activation: nothing changes there.
#pragma once
#include <memory>

#include <windows.h>

class TFocusHandOff {
 public:
  explicit TFocusHandOff(HWND applicationWindow);
  ~TFocusHandOff();
  TFocusHandOff(const TFocusHandOff&) = delete;
  TFocusHandOff& operator=(const TFocusHandOff&) = delete;

  // Shows the hand-off window that was shown longer ago afresh, without activating it, as a
  // window owned by `activeBefore` when given and by the application window otherwise;
  // `shownOnTop`, when given, goes to the top of the always-on-top band once more when the window
  // manager asks to focus a hand-off window.
  void Follow(HWND shownOnTop, HWND activeBefore);

  // A modal box is about to be shown while `activeBefore` is active; FollowModalBox follows its
  // activation once it is up.
  void ExpectModalBox(HWND activeBefore);
  // The modal box is up and waits for input: the first time after ExpectModalBox, Follow.
  void FollowModalBox();

 private:
  class HandOffWindow;

  // The window manager's take-focus request for a hand-off window.
  void TakeFocusRequested();

  std::unique_ptr<HandOffWindow> windows_[2];
  int shownLast_ = 0;
  HWND raiseAgain_ = nullptr;
  HWND activeBeforeBox_ = nullptr;
  bool boxFollowed_ = true;
};

// After the program has activated a window, and shown `shownOnTop` at the top of the
// always-on-top band if given, with `activeBefore` the window that was active before the form was
// shown: the application's hand-off shows a window afresh; nothing when there is no application.
void FollowActivation(HWND shownOnTop = nullptr, HWND activeBefore = nullptr);
// The application's hand-off's ExpectModalBox; nothing when there is no application.
void ExpectModalBox(HWND activeBefore);
