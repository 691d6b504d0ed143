// The notes dialog's form description: its settings, its buttons and file dialogs, and the
// handlers bound to them.
#include "forms/Unit2.h"

namespace {
const TFormSettings Form2Settings{
    .Caption = "Notizen",
    .Bounds = {55, 148, 196, 89},
    .BorderStyle = bsSizeable,
    .BorderIcons = biSystemMenu,
    .Color = clBtnFace,
    .Font = {"MS Sans Serif", -11},
    .Position = poDesktopCenter,
};

const TBitBtnSettings BitBtn1Settings{.Caption = "speichern", .Bounds = {8, 16, 75, 25}, .TabOrder = 0};
const TBitBtnSettings BitBtn2Settings{.Caption = "\xF6" "ffnen", .Bounds = {96, 16, 75, 25}, .TabOrder = 1};
}  // namespace

TForm2::TForm2(TComponent* Owner)
    : TForm(Owner, Form2Settings) {
  BitBtn1 = new TBitBtn(this, BitBtn1Settings);
  BitBtn2 = new TBitBtn(this, BitBtn2Settings);
  SaveDialog1 = new TSaveDialog(this);
  OpenDialog1 = new TOpenDialog(this);
  OnCreate = Bind(this, &TForm2::FormCreate);
  BitBtn1->OnClick = Bind(this, &TForm2::BitBtn1Click);
  BitBtn2->OnClick = Bind(this, &TForm2::BitBtn2Click);
}
