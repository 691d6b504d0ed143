#include "vcl/StdCtrls.h"

#include <windowsx.h>

#include "vcl/Forms.h"

namespace {
TShiftState ShiftStateOf(WPARAM keys) {
  TShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}
}  // namespace

TMemo::TMemo(TWinControl* parent, const TMemoSettings& settings)
    : TWinControl(parent, parent),
      settings_(settings),
      brush_(CreateColorBrush(settings.Color)),
      text_([this] { return Handle(); }) {
  Align = settings.Align;
  TabOrder = settings.TabOrder;
  TabStop = true;
  ShowHint = settings.ShowHint;
  text_.OnChange = [this] {
    if (OnChange) OnChange(this);
  };
}

TMemo::~TMemo() {
  DestroyOwnWindow();  // while the brush and the font that it paints with still exist
}

void TMemo::CreateWindowHandle(HWND parentWindow) {
  // Word wrap: vertical auto-scroll only; no scroll bars.
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_LEFT;
  const DWORD exStyle = settings_.BorderStyle == bsNone ? 0 : WS_EX_CLIENTEDGE;
  const UINT dpi = FormOf(this).Dpi();
  const HWND window = CreateSystemWindow(
      "EDIT", {.Style = style, .ExStyle = exStyle, .Bounds = ScaledRect(settings_.Bounds, dpi), .Parent = parentWindow});
  font_.Reset(CreateFontFor(settings_.Font, dpi));
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(font_)), FALSE);
  SendMessageA(window, EM_LIMITTEXT, 0, 0);  // the largest the edit control offers
  if (Align == alClient) {
    RECT client;
    GetClientRect(parentWindow, &client);
    MoveWindow(window, 0, 0, client.right, client.bottom, FALSE);
  }
}

void TMemo::ChangeDpi(UINT dpi) {
  const HFONT font = CreateFontFor(settings_.Font, dpi);
  SendMessageA(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  font_.Reset(font);
  if (Align != alClient) SetBounds(ScaledRect(settings_.Bounds, dpi));
}

bool TMemo::HandleNotification(UINT message, WPARAM wParam, LRESULT& result) {
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return false;
  const HDC dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, ColorToRGB(settings_.Color));
  result = reinterpret_cast<LRESULT>(static_cast<HBRUSH>(brush_));
  return true;
}

void TMemo::MouseDown(TMouseButton button, WPARAM keys, LPARAM position, TShiftState extra) {
  if (OnMouseDown) {
    OnMouseDown(this, button, ShiftStateOf(keys) | extra, GET_X_LPARAM(position), GET_Y_LPARAM(position));
  }
}

LRESULT TMemo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The edit control handles a press first (focus, caret), then the event runs.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const LRESULT result = DefaultHandler(message, wParam, lParam);
      MouseDown(message == WM_LBUTTONDOWN ? mbLeft : message == WM_RBUTTONDOWN ? mbRight : mbMiddle, wParam,
                lParam);
      return result;
    }
    // Windows reports a press as the second of a double click whenever it follows the last press
    // of its button at the same place within the double-click time, even when the two belong to
    // separate uses (a right press shows the notes, a key hides them, the next right press): it
    // is a press all the same, whichever button made it.
    case WM_LBUTTONDBLCLK: {
      const LRESULT result = DefaultHandler(message, wParam, lParam);
      if (OnDblClick) OnDblClick(this);
      MouseDown(mbLeft, wParam, lParam, ssDouble);
      return result;
    }
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      const LRESULT result = DefaultHandler(message, wParam, lParam);
      MouseDown(message == WM_RBUTTONDBLCLK ? mbRight : mbMiddle, wParam, lParam, ssDouble);
      return result;
    }
    case WM_CONTEXTMENU: {
      bool handled = false;
      if (OnContextPopup) OnContextPopup(this, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, handled);
      if (handled) return 0;
      break;
    }
    case WM_SETCURSOR:
      if (settings_.Cursor == crHandPoint && reinterpret_cast<HWND>(wParam) == Handle() &&
          LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorA(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_CHAR:
      // The Tab key moves the focus and never types; Ctrl+I types a tab as in any edit control.
      if (wParam == '\t' && GetKeyState(VK_TAB) < 0) return 0;
      break;
  }
  return DefaultHandler(message, wParam, lParam);
}
