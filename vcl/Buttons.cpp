/*
 * Wraps the system's BUTTON window as a control. The settings are kept from construction until the
 * window is created, and presses come back as notifications that end in OnClick.
 */
#include "vcl/Buttons.h"

#include "vcl/Forms.h"

TBitBtn::TBitBtn(TWinControl* parent, const TBitBtnSettings& settings)
    : TWinControl(parent, parent), settings_(settings) {
  TabOrder = settings.TabOrder;
  TabStop = true;
}

void TBitBtn::CreateWindowHandle(HWND parentWindow) {
  const TForm& form = FormOf(this);
  const HWND window = CreateSystemWindow("BUTTON", {.Caption = settings_.Caption,
                                                    .Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                                    .Bounds = ScaledRect(settings_.Bounds, form.Dpi()),
                                                    .Parent = parentWindow});
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font()), FALSE);
}

// Scales from the original bounds again, not from the current size, so rounding does not add up
// over several moves between monitors.
void TBitBtn::ChangeDpi(UINT dpi) {
  SetBounds(ScaledRect(settings_.Bounds, dpi));
  SendMessageA(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(FormOf(this).Font()), TRUE);
}

void TBitBtn::Click() {
  // Calling an empty std::function would throw, so a button without a handler does nothing.
  if (OnClick) OnClick(this);
}

// Tab, the arrows and Enter are the form's dialog keys; Space is the button's own.
bool TBitBtn::WantsKey(WPARAM virtualKey) const {
  // False lets TApplication::PerformDialogKey offer the key to the form; true leaves it to normal
  // dispatch.
  switch (virtualKey) {
    case VK_TAB: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_RETURN:
      return false;
  }
  return true;
}

// A press of the button, by click or by Space, runs OnClick.
bool TBitBtn::HandleNotification(UINT message, WPARAM wParam, LRESULT& result) {
  // The high word of WM_COMMAND's wParam holds the notification code; other messages are left
  // unanswered.
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  Click();
  result = 0;
  return true;
}
