// The program's main routine.
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "vcl/Application.h"
#include "vcl/Program.h"

namespace {
void Zorvandel() {
  Application->Initialize();
  // Both forms must exist before messages run, because their handlers reach each other through the
  // globals Form1 and Form2.
  Application->CreateForm<TForm1>(Form1);
  Application->CreateForm<TForm2>(Form2);
  Application->Run();
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgram(Zorvandel); }
