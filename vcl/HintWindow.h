// The hint window: borderless and always on top, never activated and transparent to clicks; it
// shows a text in the status-bar font on the tooltip colours. Its timers go to OnTimer.
#pragma once
#include <functional>

#include "rtl/SysUtils.h"
#include "vcl/Graphics.h"
#include "vcl/Window.h"

class THintWindow : public TWindow {
 public:
  ~THintWindow() override { DestroyOwnWindow(); }

  std::function<void(UINT_PTR id)> OnTimer;

  // Shows the text below the pointer, wrapped to the width of the pointer's work area and kept
  // inside it, in the status-bar font for `dpi` pixels per inch.
  void ShowText(const AnsiString& text, UINT dpi);
  void Hide();
  void StartTimer(UINT_PTR id, int milliseconds);
  void StopTimer(UINT_PTR id);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void EnsureWindow();
  void Paint();

  TGdiObject<HFONT> font_;
  UINT fontDpi_ = 0;  // the density that font_ was made for
  AnsiString text_;
};
