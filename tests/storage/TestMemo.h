// A memo for the tests: a real multi-line edit control in a visible window, reached through
// EditWindowText and a thin wrapper that records (and on request disturbs) what storage asks.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "storage/MemoStrings.h"
#include "vcl/EditWindowText.h"

// Passes every call to the real edit window text, recording redraw switches and replacements.
class RecordingEditText : public EditText {
 public:
  explicit RecordingEditText(EditText& inner) : inner_(inner) {}

  std::vector<bool> redrawSwitches;
  int replacements = 0;
  bool refuseReplacement = false;     // SetText answers false without touching the window
  int bytesWithheld = 0;              // GetText delivers this many bytes fewer than asked
  std::function<void()> onReplace;    // runs inside SetText, while storage is mid-call

  int GetTextLength() override { return inner_.GetTextLength(); }
  int GetText(char* buffer, int size) override;
  bool SetText(const char* text) override;
  void TextChanged() override { inner_.TextChanged(); }
  void SetRedraw(bool on) override;

 private:
  EditText& inner_;
};

class TestMemo {
 public:
  TestMemo();
  TestMemo(const TestMemo&) = delete;
  TestMemo& operator=(const TestMemo&) = delete;

  // Straight to the control, bypassing storage: to set up and to check.
  void Put(const AnsiString& text);
  void Type(const AnsiString& text);  // at the caret, as typing does: undoable
  AnsiString Text() const;
  bool CanUndo() const;
  // Handles every pending message and returns how often the control painted meanwhile.
  int PaintsWhilePumping();

  HWND edit;
  EditWindowText window;
  RecordingEditText recorder{window};
  TMemoStrings lines{recorder};
  int changeNotifications = 0;
};
