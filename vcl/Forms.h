// Top-level windows made from a form description.
#pragma once
#include "vcl/Controls.h"
#include "vcl/Graphics.h"

enum TPosition { poDesigned, poDesktopCenter };
enum TDefaultMonitor { dmDesktop, dmActiveForm };
using TBorderIcons = unsigned;
enum : TBorderIcons { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

// What a form description stores of the window itself.
struct TFormSettings {
  const char* Caption = "";
  TBounds Bounds{};
  TBorderStyle BorderStyle = bsSizeable;
  TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TColor Color = clBtnFace;
  TFontSettings Font{"MS Sans Serif", -11};
  TPosition Position = poDesigned;
  TDefaultMonitor DefaultMonitor = dmActiveForm;
};

class TForm : public TWinControl {
 public:
  TForm(TComponent* owner, const TFormSettings& settings);
  ~TForm() override;

  TNotifyEvent OnCreate;

  void Show();
  void Hide();
  void Close();
  bool Visible() const;
  HFONT Font() const { return font_; }

  // Runs OnCreate once construction is complete; an error escaping it goes to the error box.
  void AfterConstruction();
  // Shows the window for the first time in the given show mode (the application's start).
  void ShowFirst(int showCommand);
  // Tab, arrow and Enter keys that the focused control does not want; true when handled.
  bool DialogKey(TWinControl* focused, WPARAM virtualKey);

 protected:
  HWND CreateWindowHandle(HWND parentWindow) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PlaceForShowing();
  void AlignControls();
  void FocusFirstOrLastControl();
  void SelectNext(TWinControl* from, bool forward);
  void ActivateAnotherWindow();
  LRESULT ReflectToControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

  TFormSettings settings_;
  HBRUSH brush_;
  HFONT font_;
  bool shownBefore_ = false;
  HWND lastFocused_ = nullptr;
};
