/*
 * Finds windows by enumerating them or walking the z-order, filters them by process, class,
 * caption or style, and reads their state. The finders for the program's own windows rest on
 * TopLevelWindows. Each enumeration hands its callback a struct on the caller's stack through the
 * LPARAM, and the callback fills it before the enumeration returns.
 */
#include "tests/support/ProgramWindows.h"

namespace driver {

namespace {
struct Search {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId) search.found.push_back(window);
  return TRUE;
}

struct ChildSearch {
  std::string className;
  HWND found = nullptr;
};

BOOL CALLBACK FindChildOfClass(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<ChildSearch*>(context);
  // Windows ignores case in class names, so "EDIT" also finds a control that reports "Edit". TRUE
  // moves on to the next child.
  if (lstrcmpiA(ClassName(window).c_str(), search.className.c_str()) != 0) return TRUE;
  search.found = window;
  // FALSE ends the enumeration, so `found` keeps the first match.
  return FALSE;
}
}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className) {
  Search search{processId, {}};
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&search));
  if (className.empty()) return search.found;
  std::vector<HWND> ofClass;
  for (HWND window : search.found) {
    // Unlike in FindChild, case counts here.
    if (ClassName(window) == className) ofClass.push_back(window);
  }
  return ofClass;
}

HWND FindTopLevelWindow(DWORD processId, const std::string& className, const std::string& caption) {
  for (HWND window : TopLevelWindows(processId, className)) {
    if (Caption(window) == caption) return window;
  }
  return nullptr;
}

HWND FindVisibleWindowOfClass(const std::string& className) {
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (IsWindowVisible(window) && ClassName(window) == className) return window;
  }
  return nullptr;
}

HWND CoverWindow(DWORD processId) {
  for (HWND window : TopLevelWindows(processId, "TForm")) {
    if (IsToolWindow(window)) return window;
  }
  return nullptr;
}

HWND NotesWindow(DWORD processId) { return FindTopLevelWindow(processId, "TForm", "Notizen"); }

HWND ApplicationWindow(DWORD processId) {
  const auto windows = TopLevelWindows(processId, "TApplication");
  return windows.empty() ? nullptr : windows.front();
}

HWND FindChild(HWND parent, const std::string& className) {
  ChildSearch search{className};
  EnumChildWindows(parent, &FindChildOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string ClassName(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string Text(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return "";
  // One more than the length, because WM_GETTEXT counts the terminating null in the buffer size
  // but not in its result: for "abc" the length is 3, the buffer 4 and `copied` 3.
  std::string text(length + 1, '\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      5000, &copied);
  // When the second message times out, `copied` is still 0 and the text comes back empty.
  text.resize(copied);
  return text;
}

// For a window of another process GetWindowText reads the stored caption and sends nothing.
std::string Caption(HWND window) {
  // A caption longer than 511 characters is cut to fit.
  char caption[512] = {};
  GetWindowTextA(window, caption, sizeof caption);
  return caption;
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

bool IsToolWindow(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0; }
bool IsVisible(HWND window) { return window && IsWindowVisible(window); }

bool IsAbove(HWND upper, HWND lower) {
  // Starts with the neighbour above `lower` and climbs, so a window does not count as above
  // itself.
  for (HWND window = GetWindow(lower, GW_HWNDPREV); window; window = GetWindow(window, GW_HWNDPREV)) {
    if (window == upper) return true;
  }
  return false;
}

LOGFONTA FontOf(HWND window) {
  LOGFONTA font{};
  // A window that uses the system font answers with null; GetObjectA then fills nothing and the
  // zeroed LOGFONTA is returned.
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

std::pair<int, int> Selection(HWND edit) {
  DWORD_PTR packed = 0;
  SendMessageTimeoutA(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, &packed);
  // The result holds the start in its low 16 bits and the end in its high ones: 0x00050002 gives
  // {2, 5}. A timeout gives {0, 0}.
  return {LOWORD(packed), HIWORD(packed)};
}

HWND FocusOfThreadOf(HWND window) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the size is set beforehand.
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

}  // namespace driver
