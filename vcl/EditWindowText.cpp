/*
 * Turns each text request into a synchronous message to the window that handle_ yields at that
 * moment, so no window handle is kept between calls.
 */
#include "vcl/EditWindowText.h"

int EditWindowText::GetTextLength() {
  return static_cast<int>(SendMessageA(handle_(), WM_GETTEXTLENGTH, 0, 0));
}

int EditWindowText::GetText(char* buffer, int size) {
  return static_cast<int>(SendMessageA(handle_(), WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer)));
}

bool EditWindowText::SetText(const char* text) {
  return SendMessageA(handle_(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

void EditWindowText::TextChanged() {
  if (OnChange) OnChange();
}

void EditWindowText::SetRedraw(bool on) {
  const HWND window = handle_();
  SendMessageA(window, WM_SETREDRAW, on, 0);
  // What changed while drawing was off is not on screen yet.
  if (on) InvalidateRect(window, nullptr, TRUE);
}
