/*
 * Saves the memo of Form1 to a file or loads one into it, each by a button that asks for the file
 * name first.
 */
#include "forms/Unit2.h"

#include "forms/Unit1.h"
#include "vcl/Application.h"
#include "rtl/FileNames.h"

TForm2* Form2 = nullptr;

void TForm2::FormCreate(TObject* /*Sender*/) {
  // Form1 is topmost too and could otherwise cover this form.
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TForm2::PrepareFileDialog(TOpenDialog* Dialog) {
  Dialog->InitialDir = ExtractFilePath(Application->ExeName());
  Dialog->DefaultExt = ".txt";
  Dialog->Filter = "Notizen| *.txt";
}

void TForm2::BitBtn1Click(TObject* /*Sender*/) {
  PrepareFileDialog(Form2->SaveDialog1);
  // A cancelled dialog skips the save, but the form closes either way.
  if (Form2->SaveDialog1->Execute()) Form1->Memo1->Lines.SaveToFile(Form2->SaveDialog1->FileName);
  Form2->Close();
}

void TForm2::BitBtn2Click(TObject* /*Sender*/) {
  PrepareFileDialog(Form2->OpenDialog1);
  if (Form2->OpenDialog1->Execute()) Form1->Memo1->Lines.LoadFromFile(Form2->OpenDialog1->FileName);
  Form2->Close();
}
