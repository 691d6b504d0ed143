// Finding and inspecting the windows of another process.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "vcl/TopMostBand.h"

namespace driver {

// The top-level windows of process `processId`, top of the z-order first, optionally only those
// of one window class ("TForm", "TApplication", "THintWindow", "#32770" for message boxes and
// file dialogs, "#32768" for menus); an empty class name means any. Hidden ones are included.
std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className = "");
// The first of those with the given caption, or nullptr.
HWND FindTopLevelWindow(DWORD processId, const std::string& className, const std::string& caption);
// The first visible top-level window of the class on the whole desktop, of any process.
HWND FindVisibleWindowOfClass(const std::string& className);

// The program's windows: the cover window (the "TForm" with WS_EX_TOOLWINDOW), the notes dialog
// (the "TForm" captioned "Notizen") and the application window ("TApplication"); nullptr while
// they do not exist.
HWND CoverWindow(DWORD processId);
HWND NotesWindow(DWORD processId);
HWND ApplicationWindow(DWORD processId);

// The first child window of the class, at any depth ("EDIT" for the memo, "Static", "Button").
HWND FindChild(HWND parent, const std::string& className);

std::string ClassName(HWND window);
// The window's text as the window itself reports it (WM_GETTEXT, across processes), in the
// ANSI code page; for an edit control its content.
std::string Text(HWND window);
// The caption as stored by the system, without asking the window.
std::string Caption(HWND window);

RECT WindowRect(HWND window);
using ::IsTopMost;  // the form library's own test, a query of the window's style
bool IsToolWindow(HWND window);
bool IsVisible(HWND window);
// True when `upper` lies above `lower` in the Z-order.
bool IsAbove(HWND upper, HWND lower);
// The font that the window says it draws with (WM_GETFONT), as the system describes it.
LOGFONTA FontOf(HWND window);

// An edit control's selection [start, end) in characters.
std::pair<int, int> Selection(HWND edit);
// The thread's focused window of the thread that owns `window`.
HWND FocusOfThreadOf(HWND window);

}  // namespace driver
