// The cover window: a light-blue, always-on-top panel filled by one memo.
#pragma once
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);

  TMemo* Memo1;

  void FormCreate(TObject* Sender);
  void Memo1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Memo1DblClick(TObject* Sender);
  void Memo1ContextPopup(TObject* Sender, TPoint MousePos, bool& Handled);
};

extern TForm1* Form1;
