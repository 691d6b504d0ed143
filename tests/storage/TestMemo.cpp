/*
 * Connects the tests to one real edit control that lives as long as the program. Window messages
 * pass through CountingProcedure, which counts paints in a file-wide variable, and then reach the
 * control's own procedure. Storage calls go through RecordingEditText, which notes them and can
 * shorten a read or refuse a replacement. As the control is shared, each TestMemo starts by
 * clearing its text and undo state.
 */
#include "TestMemo.h"

namespace {

// Counts WM_PAINT of the edit control, which is subclassed to this procedure.
int paints = 0;
// The control's procedure from before the subclassing; CountingProcedure must hand every message
// on to it, or the control would stop working.
WNDPROC editProcedure = nullptr;

LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) ++paints;
  return CallWindowProcA(editProcedure, window, message, wParam, lParam);
}

// One visible edit control for the whole test program, emptied for each test. It is never
// destroyed: without a window manager, Wine waits two seconds for a visible window to go away.
HWND SharedEditControl() {
  static const HWND edit = [] {
    const HWND frame = CreateWindowExA(0, "STATIC", "memo", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
    const HWND control = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0,
                                         400, 300, frame, nullptr, GetModuleHandleA(nullptr), nullptr);
    editProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProcedure)));
    return control;
  }();
  return edit;
}

}  // namespace

int RecordingEditText::GetText(char* buffer, int size) {
  const int delivered = inner_.GetText(buffer, size);
  if (bytesWithheld == 0) return delivered;
  // With 10 bytes delivered and 3 withheld, 7 are kept and the NUL moves to index 7. Withholding
  // more than was delivered gives an empty text, not a negative length.
  const int kept = delivered > bytesWithheld ? delivered - bytesWithheld : 0;
  buffer[kept] = '\0';
  return kept;
}

// Counts the attempt and runs the callback even when the replacement is then refused; the short
// circuit keeps a refused text from the window.
bool RecordingEditText::SetText(const char* text) {
  ++replacements;
  if (onReplace) onReplace();
  return !refuseReplacement && inner_.SetText(text);
}

void RecordingEditText::SetRedraw(bool on) {
  redrawSwitches.push_back(on);
  inner_.SetRedraw(on);
}

TestMemo::TestMemo() : edit(SharedEditControl()), window([this] { return edit; }) {
  Put("");
  SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
  // Set after the clearing, so that emptying the control cannot count as a change of this test.
  window.OnChange = [this] { ++changeNotifications; };
}

// Pumps afterwards so that the paints this text causes are handled here and not counted by the
// test's next PaintsWhilePumping.
void TestMemo::Put(const AnsiString& text) {
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  PaintsWhilePumping();
}

AnsiString TestMemo::Text() const {
  AnsiString text(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0), '\0');
  // The length excludes the NUL but WM_GETTEXT's size includes it: "abc" has length 3 and asks for
  // 4, the NUL landing on the string's own terminator.
  text.resize(SendMessageA(edit, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
  return text;
}

void TestMemo::Type(const AnsiString& text) {
  SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  PaintsWhilePumping();
}

bool TestMemo::CanUndo() const { return SendMessageA(edit, EM_CANUNDO, 0, 0) != 0; }

// Restarts the count, so earlier paints are left out. The null window in PeekMessageA takes
// messages for all windows of this thread.
int TestMemo::PaintsWhilePumping() {
  paints = 0;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  return paints;
}
