// Real input. The pointer's is made as a person's is: device events that the X server's test
// extension (XTEST, through xdotool) feeds in, which pass through a window manager as a person's
// do, where SendInput from inside Wine reaches Wine alone. Keys go through SendInput to the window
// that has Wine's focus: at the X server they would go to X's focus, which without a window
// manager is the window under the pointer. Coordinates are Windows screen pixels.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>

namespace driver {

void MoveMouse(POINT to);
// Moves in `steps` even steps from the current position, as a hand would.
void MoveMouseGradually(POINT to, int steps = 8);
POINT MousePosition();

enum class Button { Left, Right };
// Presses and releases happen where the last move put the pointer.
void Press(Button button);
void Release(Button button);
void Click(POINT at, Button button = Button::Left);
// Two left clicks at one place, well inside the double-click time.
void DoubleClick(POINT at);
// Left press at `from`, gradual move to `to`, release.
void Drag(POINT from, POINT to);

// Types ANSI text (code page 1252, umlauts included) as Unicode key events.
void Type(const std::string& text);
// Presses the virtual keys in order and releases them in reverse: PressKeys({VK_MENU, VK_F4}).
void PressKeys(std::initializer_list<WORD> virtualKeys);

// One mouse event where the pointer is (MOUSEEVENTF_XDOWN with XBUTTON1, MOUSEEVENTF_HWHEEL with
// a wheel distance...), a key's press without its release, and its release without its press,
// all through SendInput.
void SendMouseEvent(DWORD flags, DWORD data = 0);
void HoldKey(WORD virtualKey);
void ReleaseKey(WORD virtualKey);

}  // namespace driver
