/*
 * Handles the mouse on the cover window's memo: the left button moves the window, the right one
 * opens Form2, and a double click closes the window.
 */
#include "forms/Unit1.h"

#include "forms/Unit2.h"
#include "vcl/Application.h"

TForm1* Form1 = nullptr;

void TForm1::FormCreate(TObject* /*Sender*/) {
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Memo1->Hint =
      "MARLUVEX ZORVANDEL\r\n"
      "\r\n"
      "Verschiebbar, egal wo du greifst\r\n"
      "Gr\xF6\xDF" "e ver\xE4nderbar\r\n"
      "Beschreibbar\r\n"
      "Rechtsklick zum Speichern und Laden der Notizen";
  Application->HintHidePause = 7000;
}

void TForm1::Memo1MouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
  if (Button == mbLeft) {
    // Frees the mouse from the memo, so that the system's move loop can take it.
    ReleaseCapture();
    Form1->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);  // move with the mouse, as by the caption
  }
  if (Button == mbRight) Form2->Show();
}

void TForm1::Memo1DblClick(TObject* /*Sender*/) { Form1->Close(); }

// Reporting the event as handled keeps the edit control's own menu away.
void TForm1::Memo1ContextPopup(TObject* /*Sender*/, TPoint /*MousePos*/, bool& Handled) { Handled = true; }
