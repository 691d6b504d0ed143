// The notes dialog: two buttons that save the memo's text to a file and load one into it.
#pragma once
#include "vcl/Buttons.h"
#include "vcl/Forms.h"
#include "vcl/OpenDialog.h"
#include "vcl/SaveDialog.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* Owner);

  TSaveDialog* SaveDialog1;
  TOpenDialog* OpenDialog1;
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;

  void FormCreate(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  // What both commands set before running their file dialog: the program's folder, .txt files.
  static void PrepareFileDialog(TOpenDialog* Dialog);
};

extern TForm2* Form2;
