#include "vcl/Buttons.h"

#include "vcl/Forms.h"
#include "vcl/Metrics.h"

TBitBtn::TBitBtn(TWinControl* parent, const TBitBtnSettings& settings)
    : TWinControl(parent, parent), settings_(settings) {
  TabOrder = settings.TabOrder;
  TabStop = true;
}

HWND TBitBtn::CreateWindowHandle(HWND parentWindow) {
  const TBounds& b = settings_.Bounds;
  const HWND window = CreateWindowExA(0, "BUTTON", settings_.Caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                      ToScreenPixels(b.Left), ToScreenPixels(b.Top), ToScreenPixels(b.Width),
                                      ToScreenPixels(b.Height), parentWindow, nullptr, GetModuleHandleA(nullptr),
                                      nullptr);
  if (window) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetParentForm(this)->Font()), FALSE);
  return window;
}

void TBitBtn::Click() {
  if (OnClick) OnClick(this);
}

// Tab, the arrows and Enter are the form's dialog keys; Space is the button's own.
bool TBitBtn::WantsKey(WPARAM virtualKey) const {
  switch (virtualKey) {
    case VK_TAB: case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_RETURN:
      return false;
  }
  return true;
}

bool TBitBtn::Reflected(UINT message, WPARAM wParam, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  Click();
  result = 0;
  return true;
}
