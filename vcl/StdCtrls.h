// The memo: a multi-line edit control with its own font, colour, cursor and mouse events.
#pragma once
#include "storage/MemoStrings.h"
#include "vcl/Controls.h"
#include "vcl/EditWindowText.h"
#include "vcl/Graphics.h"

// What a form description stores of a memo.
struct TMemoSettings {
  TBounds Bounds{};
  TAlign Align = alNone;
  TBorderStyle BorderStyle = bsSingle;
  TColor Color = static_cast<TColor>(0x80000000 | COLOR_WINDOW);
  TFontSettings Font{"MS Sans Serif", -11};
  TCursor Cursor = crDefault;
  bool ShowHint = false;
  int TabOrder = 0;
};

class TMemo : public TWinControl {
 public:
  TMemo(TWinControl* parent, const TMemoSettings& settings);
  ~TMemo() override;

  TMouseEvent OnMouseDown;  // every press; the second of a double click with ssDouble
  TNotifyEvent OnDblClick;
  TContextPopupEvent OnContextPopup;
  TNotifyEvent OnChange;

  bool WantsKey(WPARAM virtualKey) const override { return virtualKey != VK_TAB; }
  bool HandleNotification(UINT message, WPARAM wParam, LRESULT& result) override;
  void ChangeDpi(UINT dpi) override;

 protected:
  void CreateWindowHandle(HWND parentWindow) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void MouseDown(TMouseButton button, WPARAM keys, LPARAM position, TShiftState extra = 0);

  TMemoSettings settings_;
  TGdiObject<HBRUSH> brush_;
  TGdiObject<HFONT> font_;
  EditWindowText text_;

 public:
  TMemoStrings Lines{text_};
};
