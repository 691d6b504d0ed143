// The cover window's form description: its settings, its memo and the handlers bound to them.
#include "forms/Unit1.h"

namespace {
const TFormSettings Form1Settings{
    .Caption = "",
    .Bounds = {575, 433, 734, 375},
    .BorderStyle = bsSizeToolWin,
    .BorderIcons = biSystemMenu,
    .Color = 15125683,
    .Font = {"MS Sans Serif", -11},
    .Position = poDesktopCenter,
};

// The memo has the form's color and no border, so that it blends into the window; alClient keeps
// it filling the client area when the size changes.
const TMemoSettings Memo1Settings{
    .Bounds = {0, 0, 718, 337},
    .Align = alClient,
    .BorderStyle = bsNone,
    .Color = 15125683,
    .Font = {"MS Sans Serif", -24},
    .Cursor = crHandPoint,
    .ShowHint = true,
    .TabOrder = 0,
};
}  // namespace

// The memo is made in the initializer list, after the base form that owns it, so it exists when
// its handlers are bound below.
TForm1::TForm1(TComponent* Owner) : TForm(Owner, Form1Settings), Memo1(new TMemo(this, Memo1Settings)) {
  OnCreate = Bind(this, &TForm1::FormCreate);
  Memo1->OnMouseDown = Bind(this, &TForm1::Memo1MouseDown);
  Memo1->OnDblClick = Bind(this, &TForm1::Memo1DblClick);
  Memo1->OnContextPopup = Bind(this, &TForm1::Memo1ContextPopup);
}
