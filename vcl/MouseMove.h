// A move of a window with the mouse that its button's release has already ended.
#pragma once
#include <windows.h>

// For a move with the mouse (WM_SYSCOMMAND with SC_MOVE and the caption hit code) asked for from
// a left press: true when the left button's release already waits in the queue at the point of
// the press, so that the move would end at once with the window where it was. The release is
// then taken from the queue, as the system's own move would take it.
//
// Such a move is best not handed on. Under X, Wine gives it to the window manager, which takes
// the pointer until the next release of the button: the release that ended the move has already
// passed, so the window manager swallows the next click, the second press of a double click
// among them.
bool TakeReleaseEndingMove(WPARAM sysCommand);
