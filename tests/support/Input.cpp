#include "tests/support/Input.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LinuxCommand.h"

namespace driver {

namespace {
void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.mouseData = data;
  input.mi.dx = dx;
  input.mi.dy = dy;
  return input;
}

bool IsExtendedKey(WORD key) {
  switch (key) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END:
    case VK_PRIOR: case VK_NEXT: case VK_INSERT: case VK_DELETE: case VK_APPS:
      return true;
  }
  return false;
}

INPUT KeyInput(WORD key, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (release ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

INPUT UnicodeInput(wchar_t character, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = character;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (release ? KEYEVENTF_KEYUP : 0);
  return input;
}

// Runs xdotool with the given commands, chained in one process, to their end.
void Xdotool(const std::string& commands) {
  if (!RunShellCommand("xdotool " + commands)) throw std::runtime_error("xdotool failed: " + commands);
}

// `at` in the X root window's coordinates: its origin is the top left corner of the virtual screen.
std::string MoveTo(POINT at) {
  return "mousemove " + std::to_string(at.x - GetSystemMetrics(SM_XVIRTUALSCREEN)) + " " +
         std::to_string(at.y - GetSystemMetrics(SM_YVIRTUALSCREEN)) + " ";
}

// Moves in even steps from `from` to `to`, paced as a hand moves, so the receiver sees separate moves.
std::string StepsTo(POINT from, POINT to, int steps) {
  std::string commands;
  for (int i = 1; i <= steps; ++i) {
    commands += MoveTo({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}) + "sleep 0.015 ";
  }
  return commands;
}

POINT& HandPosition() {
  static POINT position = MousePosition();
  return position;
}

std::string ButtonNumber(Button button) { return button == Button::Left ? "1" : "3"; }

}  // namespace

void MoveMouse(POINT to) {
  HandPosition() = to;
  Xdotool(MoveTo(to));
}

void MoveMouseGradually(POINT to, int steps) {
  Xdotool(StepsTo(HandPosition(), to, steps));
  HandPosition() = to;
}

POINT MousePosition() {
  POINT position{};
  GetCursorPos(&position);
  return position;
}

// Every press and release is made where the last move put the pointer: the program under test
// moves the pointer too, when it reads a crossing event late.
void Press(Button button) { Xdotool(MoveTo(HandPosition()) + "mousedown " + ButtonNumber(button)); }
void Release(Button button) { Xdotool(MoveTo(HandPosition()) + "mouseup " + ButtonNumber(button)); }

void Click(POINT at, Button button) {
  HandPosition() = at;
  Xdotool(MoveTo(at) + "click " + ButtonNumber(button));
}

void DoubleClick(POINT at) {
  HandPosition() = at;
  // A short gap, far inside the double-click time.
  Xdotool(MoveTo(at) + "click --repeat 2 --delay " + std::to_string(GetDoubleClickTime() / 10) + " 1");
}

void Drag(POINT from, POINT to) {
  HandPosition() = to;
  Xdotool(MoveTo(from) + "mousedown 1 " + StepsTo(from, to, 8) + "mouseup 1");
}

void Type(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                  static_cast<int>(wide.size())));
  std::vector<INPUT> inputs;
  for (wchar_t c : wide) {
    inputs.push_back(UnicodeInput(c, false));
    inputs.push_back(UnicodeInput(c, true));
  }
  Send(inputs);
}

void PressKeys(std::initializer_list<WORD> virtualKeys) {
  std::vector<INPUT> inputs;
  for (WORD key : virtualKeys) inputs.push_back(KeyInput(key, false));
  for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key) inputs.push_back(KeyInput(*key, true));
  Send(inputs);
}

void SendMouseEvent(DWORD flags, DWORD data) { Send({MouseInput(flags, 0, 0, data)}); }

void HoldKey(WORD virtualKey) { Send({KeyInput(virtualKey, false)}); }

void ReleaseKey(WORD virtualKey) { Send({KeyInput(virtualKey, true)}); }

}  // namespace driver
