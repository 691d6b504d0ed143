// The text of an edit control window, as the notes file reads and replaces it.
#pragma once
#include <windows.h>

#include <functional>

#include "storage/EditText.h"

class EditWindowText : public EditText {
 public:
  explicit EditWindowText(std::function<HWND()> handle) : handle_(std::move(handle)) {}

  std::function<void()> OnChange;  // fired by TextChanged

  int GetTextLength() override;
  int GetText(char* buffer, int size) override;
  bool SetText(const char* text) override;
  void TextChanged() override;
  void SetRedraw(bool on) override;

 private:
  std::function<HWND()> handle_;
};
