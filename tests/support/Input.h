// Real input, made as a person's is: device events that the X server's test extension (XTEST,
// through xdotool) feeds in, which pass through a window manager as a person's do. Coordinates are
// Windows screen pixels.
//
// Keys take that way too when a window manager runs: it gives X's keyboard focus to the active
// window. Without one, X's focus follows the pointer and a key would go to whatever lies under it,
// so there keys go through SendInput to the window that has Wine's focus.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>

namespace driver {

void MoveMouse(POINT to);
// Moves in `steps` even steps from the current position, as a hand would.
void MoveMouseGradually(POINT to, int steps = 8);
POINT MousePosition();

// Back is the first extra button (XBUTTON1 to Windows).
enum class Button { Left, Right, Back };
// Presses and releases happen where the last move put the pointer.
void Press(Button button);
void Release(Button button);
void Click(POINT at, Button button = Button::Left);
// Two left clicks at one place, well inside the double-click time.
void DoubleClick(POINT at);
// Left press at `from`, gradual move to `to`, release.
void Drag(POINT from, POINT to);

// One notch of a wheel where the pointer is: the wheel away from the user, or the tilt wheel to the right.
enum class Wheel { Up, Right };
void Scroll(Wheel wheel);

// Types ANSI text (code page 1252, umlauts included).
void Type(const std::string& text);
// Presses the virtual keys in order and releases them in reverse: PressKeys({VK_MENU, VK_F4}).
void PressKeys(std::initializer_list<WORD> virtualKeys);
// A key's press without its release, and its release after such a press.
void HoldKey(WORD virtualKey);
void ReleaseKey(WORD virtualKey);
// Whether keys typed now reach `window`: under a window manager, whether it holds X's keyboard
// focus, which the window manager hands out by itself, not always to the window Wine made active;
// without one, whether it is active.
bool KeysReach(HWND window);

}  // namespace driver
