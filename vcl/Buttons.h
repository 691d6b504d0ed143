// A push button with a caption that runs OnClick.
#pragma once
#include "vcl/Controls.h"

struct TBitBtnSettings {
  // Only the pointer is stored and it is read when the window is created, so the text must live
  // until then.
  const char* Caption = "";
  // Unscaled; ScaledRect converts it for the form's density.
  TBounds Bounds{};
  int TabOrder = 0;
};

class TBitBtn : public TWinControl {
 public:
  TBitBtn(TWinControl* parent, const TBitBtnSettings& settings);

  TNotifyEvent OnClick;

  void Click() override;
  bool WantsKey(WPARAM virtualKey) const override;
  bool HandleNotification(UINT message, WPARAM wParam, LRESULT& result) override;
  void ChangeDpi(UINT dpi) override;

 protected:
  void CreateWindowHandle(HWND parentWindow) override;

 private:
  TBitBtnSettings settings_;
};
