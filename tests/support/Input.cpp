#include "tests/support/Input.h"

#include <vector>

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

// 0..65535 normalised so that (normalised * screen size) >> 16 gives back the pixel exactly.
LONG Normalised(LONG pixel, int screenSize) { return static_cast<LONG>(((pixel << 16) + screenSize - 1) / screenSize); }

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

// An absolute move to `at` together with the button events in `flags`, as one event.
INPUT MouseInputAt(POINT at, DWORD flags) {
  return MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags, Normalised(at.x, GetSystemMetrics(SM_CXSCREEN)),
                    Normalised(at.y, GetSystemMetrics(SM_CYSCREEN)));
}

// Where the last move put the pointer. Every press and release carries this position, since the
// pointer does not always stay there: the program under test reports pointer positions too, from
// the X server's crossing events about its own windows, and one that it reads late (a window
// mapped under the pointer before the last move) puts the pointer back where it was.
POINT& HandPosition() {
  static POINT position = MousePosition();
  return position;
}

DWORD PressFlag(Button button) { return button == Button::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN; }
DWORD ReleaseFlag(Button button) { return button == Button::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP; }
}  // namespace

void MoveMouse(POINT to) {
  HandPosition() = to;
  Send({MouseInputAt(to, 0)});
}

void MoveMouseGradually(POINT to, int steps) {
  const POINT from = HandPosition();
  for (int i = 1; i <= steps; ++i) {
    MoveMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    Sleep(15);  // pacing, as a hand moves; the receiver sees separate moves
  }
}

POINT MousePosition() {
  POINT position{};
  GetCursorPos(&position);
  return position;
}

void Press(Button button) { Send({MouseInputAt(HandPosition(), PressFlag(button))}); }
void Release(Button button) { Send({MouseInputAt(HandPosition(), ReleaseFlag(button))}); }

void Click(POINT at, Button button) {
  MoveMouse(at);
  Press(button);
  Release(button);
}

void DoubleClick(POINT at) {
  Click(at);
  Sleep(GetDoubleClickTime() / 10);  // a short gap, far inside the double-click time
  Click(at);
}

void Drag(POINT from, POINT to) {
  MoveMouse(from);
  Press(Button::Left);
  MoveMouseGradually(to);
  Release(Button::Left);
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
