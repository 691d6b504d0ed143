// Top-level windows made from a form description.
#pragma once
#include <functional>
#include <memory>

#include "vcl/Controls.h"
#include "vcl/Graphics.h"

enum TPosition { poDesigned, poDesktopCenter };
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
};

class TForm : public TWinControl {
 public:
  TForm(TComponent* owner, const TFormSettings& settings);
  ~TForm() override;

  TNotifyEvent OnCreate;

  void Show();
  void Hide();
  void Close();  // hides the form; for the main form it runs what SetCloseEndsProgram gave
  bool Visible() const;
  HFONT Font() const { return font_ ? static_cast<HFONT>(*font_) : nullptr; }
  // Pixels per inch of the monitor that the window is on.
  UINT Dpi() const { return dpi_; }

  // The window that owns the form's window; set before the window is created.
  void SetOwnerWindow(HWND owner) { ownerWindow_ = owner; }
  // Makes this the main form: closing it runs `endProgram` instead of hiding it.
  void SetCloseEndsProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }
  // Runs OnCreate once construction is complete; an error escaping it goes to the error box.
  void AfterConstruction();
  // Shows the window for the first time in the given show mode (the application's start).
  void ShowFirst(int showCommand);
  // Tab, arrow and Enter keys that the focused control does not want; true when handled.
  bool DialogKey(TWinControl* focused, WPARAM virtualKey);

 protected:
  void CreateWindowHandle(HWND parentWindow) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Moves the hidden window to where it appears; returns that place.
  POINT PlaceForShowing();
  // The window moved to a monitor of another density: it takes the system's proposed rectangle,
  // its font and its controls take their sizes for the new density.
  void DpiChanged(UINT dpi, const RECT& proposed);
  void AlignControls();
  void FocusFirstOrLastControl();
  void SelectNext(TWinControl* from, bool forward);
  void ActivateAnotherWindow();
  LRESULT NotifyControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

  static std::vector<TForm*>& Forms();  // every form alive, in order of creation

  TFormSettings settings_;
  HWND ownerWindow_ = nullptr;
  std::function<void()> endProgram_;
  TGdiObject<HBRUSH> brush_;
  // Replaced as a whole on a density change, so that the old font outlives its last user.
  std::unique_ptr<TGdiObject<HFONT>> font_;
  UINT dpi_ = DesignDpi;
  bool shownBefore_ = false;
  HWND lastFocused_ = nullptr;
};

// The form whose window holds the control: the top of its parent chain, when that is a form.
TForm* GetParentForm(TWinControl* control);
// The form of a control that its form description places on one: such a control without a form
// is a programming error.
TForm& FormOf(TWinControl* control);
