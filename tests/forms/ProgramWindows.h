// The program's two windows created in-process as the main routine creates them, without the
// message loop; and a watcher that answers the message boxes the program shows meanwhile.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "vcl/Application.h"

class ProgramWindows : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND CoverWindow() { return Form1->Handle(); }
  HWND NotesDialog() { return Form2->Handle(); }
  HWND MemoWindow() { return Form1->Memo1->Handle(); }
  // Shows the cover window as the message loop's start does, and handles what that queued.
  void ShowCoverWindow();
};

RECT WindowRect(HWND window);
// Handles the waiting messages until the condition holds (at most a few seconds).
bool PumpUntil(const std::function<bool()>& condition);

// What a message box looked like while it was up, and the program's windows beside it.
struct SeenBox {
  bool appeared = false;
  std::string caption;
  std::string text;
  HWND owner = nullptr;
  UINT style = 0;
  bool coverEnabled = true, notesEnabled = true, applicationEnabled = true;
  bool coverTopMost = true, notesTopMost = true;
};

// Runs the action while another thread waits for a message box of this process, records it
// and presses its OK button.
SeenBox AnswerMessageBox(const std::function<void()>& action);
