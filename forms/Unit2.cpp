#include "forms/Unit2.h"

#include "forms/Unit1.h"
#include "vcl/Application.h"
#include "vcl/FileUtils.h"

TForm2* Form2 = nullptr;

void TForm2::FormCreate(TObject* /*Sender*/) {
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TForm2::BitBtn1Click(TObject* /*Sender*/) {
  Form2->SaveDialog1->InitialDir = ExtractFilePath(Application->ExeName());
  Form2->SaveDialog1->DefaultExt = ".txt";
  Form2->SaveDialog1->Filter = "Notizen| *.txt";
  if (Form2->SaveDialog1->Execute()) Form1->Memo1->Lines.SaveToFile(Form2->SaveDialog1->FileName);
  Form2->Close();
}

void TForm2::BitBtn2Click(TObject* /*Sender*/) {
  Form2->OpenDialog1->InitialDir = ExtractFilePath(Application->ExeName());
  Form2->OpenDialog1->DefaultExt = ".txt";
  Form2->OpenDialog1->Filter = "Notizen| *.txt";
  if (Form2->OpenDialog1->Execute()) Form1->Memo1->Lines.LoadFromFile(Form2->OpenDialog1->FileName);
  Form2->Close();
}
