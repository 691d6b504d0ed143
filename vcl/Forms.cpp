#include "vcl/Forms.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "vcl/Barrier.h"
#include "vcl/FocusHandOff.h"
#include "vcl/Monitors.h"
#include "vcl/MouseMove.h"
#include "vcl/Placement.h"
#include "vcl/TopMostBand.h"

namespace {

DWORD StyleOf(const TFormSettings& settings) {
  DWORD style = WS_CLIPCHILDREN;
  if (settings.BorderStyle != bsNone) style |= WS_CAPTION | WS_THICKFRAME;
  if (settings.BorderIcons & biSystemMenu) style |= WS_SYSMENU;
  if (settings.BorderStyle == bsSizeable) {
    if (settings.BorderIcons & biMinimize) style |= WS_MINIMIZEBOX;
    if (settings.BorderIcons & biMaximize) style |= WS_MAXIMIZEBOX;
  }
  return style;
}

// Wine asks the X window manager to frame a captioned window and names the caption buttons it
// wants in _MOTIF_WM_HINTS; openbox ignores that hint's leaving out of minimise and maximise and
// draws both on every normal window. A layered window is one that Wine draws its frame for itself,
// as Windows would, with the buttons of the window's styles, under every window manager. Opaque,
// it looks like any other window on Windows too.
bool DrawsItsOwnFrame(const TFormSettings& settings) {
  return settings.BorderStyle == bsSizeable &&
         (settings.BorderIcons & (biMinimize | biMaximize)) != (biMinimize | biMaximize);
}

DWORD ExStyleOf(const TFormSettings& settings) {
  if (settings.BorderStyle == bsSizeToolWin) return WS_EX_TOOLWINDOW;
  return DrawsItsOwnFrame(settings) ? WS_EX_WINDOWEDGE | WS_EX_LAYERED : WS_EX_WINDOWEDGE;
}
}  // namespace

TForm::TForm(TComponent* owner, const TFormSettings& settings)
    : TWinControl(owner, nullptr),
      settings_(settings),
      brush_(CreateColorBrush(settings.Color)) {
  Forms().push_back(this);
}

TForm::~TForm() {
  std::erase(Forms(), this);
  DestroyOwnWindow();  // while the brush and the font that it paints with still exist
}

std::vector<TForm*>& TForm::Forms() {
  static std::vector<TForm*> forms;
  return forms;
}

TForm* GetParentForm(TWinControl* control) {
  while (control->Parent()) control = control->Parent();
  return dynamic_cast<TForm*>(control);
}

TForm& FormOf(TWinControl* control) {
  TForm* form = GetParentForm(control);
  assert(form && "a control of a form description lives on its form");
  return *form;
}

void TForm::CreateWindowHandle(HWND) {
  dpi_ = ScreenDpi();
  font_ = std::make_unique<TGdiObject<HFONT>>(CreateFontFor(settings_.Font, dpi_));
  CreateOwnWindow({"TForm", CS_DBLCLKS}, {.Caption = settings_.Caption,
                                                 .Style = StyleOf(settings_),
                                                 .ExStyle = ExStyleOf(settings_),
                                                 .Bounds = ScaledRect(settings_.Bounds, dpi_),
                                                 .Parent = ownerWindow_});
  if ((ExStyleOf(settings_) & WS_EX_LAYERED) && !SetLayeredWindowAttributes(Window(), 0, 255, LWA_ALPHA)) {
    throw OutOfMemoryError(GetLastError());
  }
}

void TForm::AfterConstruction() {
  if (OnCreate) Guarded([&] { OnCreate(this); return LRESULT{0}; });
}

bool TForm::Visible() const { return HandleAllocated() && IsWindowVisible(Window()); }

void TForm::ShowFirst(int showCommand) {
  const HWND window = Handle();
  const POINT placed = PlaceForShowing();
  ShowInBand(window, showCommand);
  // The place once more, now that the window is shown. A window manager that frames windows, as
  // openbox does, takes a newly shown window into a frame that still lies at the screen's origin
  // and moves the frame to the window's place afterwards; Wine reads a window's place from the X
  // server when it handles the server's report of a change. A report of where the window was put
  // before it was shown, handled between the two, leaves Wine taking the window to lie at the
  // origin while the screen shows it in its place, and the mouse's input goes astray. The window
  // manager handles this request only after it has framed the window and answers it with the
  // window's real place; reports older than the request Wine disregards.
  if (!IsIconic(window) && !IsZoomed(window)) {
    SetWindowPos(window, nullptr, placed.x, placed.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TForm::Show() {
  const HWND window = Handle();
  const HWND activeBefore = GetActiveWindow();  // showing activates the window
  if (!Visible()) {
    PlaceForShowing();
    ShowInBand(window, SW_SHOWNORMAL);
  }
  // An always-on-top window goes to the top of its band with HWND_TOPMOST: Wine places an owned
  // window raised with HWND_TOP just above its owner, below always-on-top siblings.
  SetWindowPos(window, IsTopMost(window) ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(window);
  FollowActivation(window, activeBefore);
}

void TForm::Hide() {
  const HWND window = Handle();
  // The activation passes on before the window goes, and the window manager hears of it first:
  // one that looks for a window to focus when this one goes then finds the hand-off window, which
  // it has just taken in, before another program's.
  if (GetActiveWindow() == window) {
    ActivateAnotherWindow();
    FollowActivation();
  }
  ShowWindow(window, SW_HIDE);
}

void TForm::Close() {
  if (endProgram_) {
    endProgram_();
  } else {
    Hide();
  }
}

POINT TForm::PlaceForShowing() {
  const HWND window = Handle();
  RECT bounds;
  GetWindowRect(window, &bounds);
  // A form appears on the monitor of the active window.
  const HWND active = GetActiveWindow();
  if (active && active != window) {
    const RECT target = MonitorRectOf(active);
    const RECT current = MonitorRectOf(window);
    if (!EqualRect(&target, &current)) bounds = MoveOntoMonitor(bounds, current, target);
  }
  if (!shownBefore_ && settings_.Position == poDesktopCenter) {
    const SIZE screen{GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const TPoint origin = DesktopCenter(screen, {bounds.right - bounds.left, bounds.bottom - bounds.top});
    OffsetRect(&bounds, origin.X - bounds.left, origin.Y - bounds.top);
  }
  shownBefore_ = true;
  SetWindowPos(window, nullptr, bounds.left, bounds.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return {bounds.left, bounds.top};
}

void TForm::DpiChanged(UINT dpi, const RECT& proposed) {
  dpi_ = dpi;
  // The controls paint with the old font until each has taken the new one.
  const auto oldFont = std::exchange(font_, std::make_unique<TGdiObject<HFONT>>(CreateFontFor(settings_.Font, dpi)));
  for (TWinControl* control : Controls()) control->ChangeDpi(dpi);
  SetBounds(proposed);
}

// Another visible, enabled window of the program takes the activation: a normal one first.
void TForm::ActivateAnotherWindow() {
  HWND topMost = nullptr;
  for (TForm* form : Forms()) {
    if (form == this || !form->Visible() || !IsWindowEnabled(form->Handle())) continue;
    if (!IsTopMost(form->Handle())) {
      SetForegroundWindow(form->Handle());
      return;
    }
    if (!topMost) topMost = form->Handle();
  }
  if (topMost) SetForegroundWindow(topMost);
}

void TForm::AlignControls() {
  RECT client;
  GetClientRect(Handle(), &client);
  for (TWinControl* control : Controls()) {
    if (control->Align == alClient) {
      MoveWindow(control->Handle(), 0, 0, client.right, client.bottom, TRUE);
    }
  }
}

void TForm::FocusFirstOrLastControl() {
  if (lastFocused_ && IsWindow(lastFocused_) && IsWindowEnabled(lastFocused_)) {
    SetFocus(lastFocused_);
    return;
  }
  TWinControl* first = nullptr;
  for (TWinControl* control : Controls()) {
    if (control->TabStop && (!first || control->TabOrder < first->TabOrder)) first = control;
  }
  if (first) SetFocus(first->Handle());
}

void TForm::SelectNext(TWinControl* from, bool forward) {
  // By TabOrder; those of equal order as created. A form has a handful of controls: each goes
  // in behind the last one not after it.
  std::vector<TWinControl*> order;
  for (TWinControl* control : Controls()) {
    if (!control->TabStop) continue;
    const auto after = std::ranges::find_if(order, [&](TWinControl* c) { return c->TabOrder > control->TabOrder; });
    order.insert(after, control);
  }
  if (order.empty()) return;
  const auto at = std::ranges::find(order, from);
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(order.size());
  const std::ptrdiff_t index = at == order.end() ? 0 : (at - order.begin() + (forward ? 1 : count - 1)) % count;
  SetFocus(order[static_cast<size_t>(index)]->Handle());
}

bool TForm::DialogKey(TWinControl* focused, WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      SelectNext(focused, GetKeyState(VK_SHIFT) >= 0);
      return true;
    case VK_LEFT:
    case VK_UP:
      SelectNext(focused, false);
      return true;
    case VK_RIGHT:
    case VK_DOWN:
      SelectNext(focused, true);
      return true;
    case VK_RETURN:
      focused->Click();
      return true;
  }
  return false;
}

LRESULT TForm::NotifyControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  TWinControl* child = TWinControl::FromHandle(control);
  if (child && child->HandleNotification(message, wParam, result)) return result;
  return DefaultHandler(message, wParam, lParam);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DPICHANGED:
      DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(Handle(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush_);
      return 1;
    }
    case WM_SIZE:
      AlignControls();
      break;
    case WM_SYSCOMMAND:
      if (TakeReleaseEndingMove(wParam)) return 0;
      break;
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (lParam) return NotifyControl(reinterpret_cast<HWND>(lParam), message, wParam, lParam);
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) lastFocused_ = focus;
      } else if (!HIWORD(wParam)) {
        FocusFirstOrLastControl();
        return 0;
      }
      break;
    case WM_SETFOCUS:
      FocusFirstOrLastControl();
      return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}
