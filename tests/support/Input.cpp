#include "tests/support/Input.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LinuxCommand.h"
#include "tests/support/Paths.h"

namespace driver {

namespace {

// Runs xdotool with the given commands, chained in one process, to their end. Its text is UTF-8.
void Xdotool(const std::string& commands) {
  if (!RunShellCommand("LC_ALL=C.UTF-8 xdotool " + commands)) throw std::runtime_error("xdotool failed: " + commands);
}

bool WindowManagerRuns() {
  static const bool runs = RunShellCommand("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'");
  return runs;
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

// X's button numbers; Wine reads 8 as the first extra button, 4 as the wheel turned away from the
// user and 7 as the tilt wheel pushed right.
std::string ButtonNumber(Button button) {
  switch (button) {
    case Button::Left: return "1";
    case Button::Right: return "3";
    case Button::Back: return "8";
  }
  throw std::invalid_argument("unknown button");
}

std::string KeyName(WORD key) {
  if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key - 'A' + 'a'));
  if (key >= '0' && key <= '9') return std::string(1, static_cast<char>(key));
  if (key >= VK_F1 && key <= VK_F24) return "F" + std::to_string(key - VK_F1 + 1);
  switch (key) {
    case VK_RETURN: return "Return";
    case VK_ESCAPE: return "Escape";
    case VK_TAB: return "Tab";
    case VK_SPACE: return "space";
    case VK_BACK: return "BackSpace";
    case VK_SHIFT: return "Shift_L";
    case VK_CONTROL: return "Control_L";
    case VK_MENU: return "Alt_L";
    case VK_APPS: return "Menu";
    case VK_HOME: return "Home";
    case VK_END: return "End";
    case VK_PRIOR: return "Prior";
    case VK_NEXT: return "Next";
    case VK_LEFT: return "Left";
    case VK_RIGHT: return "Right";
    case VK_UP: return "Up";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Insert";
    case VK_DELETE: return "Delete";
  }
  throw std::invalid_argument("no X key name for virtual key " + std::to_string(key));
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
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

std::wstring FromAnsi(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                  static_cast<int>(wide.size())));
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                                  static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

// The text goes through a file, since a command line is not carried to Linux byte for byte.
void TypeRunAtTheServer(const std::wstring& text) {
  const std::string file = LinuxTempName("typed");
  const std::string windowsFile = WindowsPath(file);
  std::ofstream(windowsFile, std::ios::binary) << Utf8(text);
  Xdotool("type --delay 15 --file " + file);
  DeleteFileA(windowsFile.c_str());
}

// The characters that the test desktops' German keyboard gives only with AltGr.
constexpr wchar_t AltGrCharacters[] = L"\\@~|{}[]\u00B2\u00B3\u00B5";

// xdotool lets go of AltGr right after a key's press, so the key's release comes without it; and
// Wine makes a key's character with the AltGr state of the last key event that it has read. On a
// loaded machine the program reads the release before it translates the press, and a backslash
// arrives as the sharp s of its key. A hand holds a key down for a while; so does this, for these.
void HoldAltGrCharacter(wchar_t character) {
  char keysym[8];
  std::snprintf(keysym, sizeof keysym, "U%04X", static_cast<unsigned>(character));
  Xdotool(std::string("keydown ") + keysym + " sleep 0.1 keyup " + keysym);
}

void TypeAtTheServer(const std::wstring& text) {
  for (size_t start = 0; start < text.size();) {
    const size_t altGr = text.find_first_of(AltGrCharacters, start);
    const size_t end = altGr == std::wstring::npos ? text.size() : altGr;
    if (end > start) TypeRunAtTheServer(text.substr(start, end - start));
    if (altGr == std::wstring::npos) break;
    HoldAltGrCharacter(text[altGr]);
    start = altGr + 1;
  }
}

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

void Scroll(Wheel wheel) { Xdotool(MoveTo(HandPosition()) + "click " + (wheel == Wheel::Up ? "4" : "7")); }

void Type(const std::string& text) {
  const std::wstring wide = FromAnsi(text);
  if (WindowManagerRuns()) return TypeAtTheServer(wide);
  std::vector<INPUT> inputs;
  for (wchar_t c : wide) {
    inputs.push_back(UnicodeInput(c, false));
    inputs.push_back(UnicodeInput(c, true));
  }
  Send(inputs);
}

void PressKeys(std::initializer_list<WORD> virtualKeys) {
  if (WindowManagerRuns()) {
    std::string chord;
    for (WORD key : virtualKeys) chord += (chord.empty() ? "" : "+") + KeyName(key);
    return Xdotool("key " + chord);
  }
  std::vector<INPUT> inputs;
  for (WORD key : virtualKeys) inputs.push_back(KeyInput(key, false));
  for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key) inputs.push_back(KeyInput(*key, true));
  Send(inputs);
}

void HoldKey(WORD virtualKey) {
  if (WindowManagerRuns()) return Xdotool("keydown " + KeyName(virtualKey));
  Send({KeyInput(virtualKey, false)});
}

void ReleaseKey(WORD virtualKey) {
  if (WindowManagerRuns()) return Xdotool("keyup " + KeyName(virtualKey));
  Send({KeyInput(virtualKey, true)});
}

bool KeysReach(HWND window) {
  const HWND topLevel = GetAncestor(window, GA_ROOT);
  if (!WindowManagerRuns()) return GetForegroundWindow() == topLevel;
  const auto xWindow = reinterpret_cast<UINT_PTR>(GetPropA(topLevel, "__wine_x11_whole_window"));
  return xWindow && RunShellCommand("[ $(xdotool getwindowfocus) = " + std::to_string(xWindow) + " ]");
}

}  // namespace driver
