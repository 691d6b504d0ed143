#include "forms/Unit2.h"

TForm2* Form2 = nullptr;

void TForm2::FormCreate(TObject* /*Sender*/) {
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
