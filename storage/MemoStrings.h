// The memo's text as the program reads, replaces, saves and loads it.
#pragma once
#include "storage/EditText.h"
#include "rtl/SysUtils.h"

class TMemoStrings {
 public:
  explicit TMemoStrings(EditText& edit) : edit_(edit) {}
  TMemoStrings(const TMemoStrings&) = delete;
  TMemoStrings& operator=(const TMemoStrings&) = delete;

  // The whole text, line breaks as CR LF; EOutOfMemory when it does not fit in memory.
  AnsiString GetTextStr() const;
  // Replaces the text unless it is already the same; EInvalidOperation when the memo refuses it.
  void SetTextStr(const AnsiString& text);

  // Painting stops at the first BeginUpdate and resumes, with one repaint, at the matching EndUpdate.
  void BeginUpdate();
  void EndUpdate();

  // Writes the text, byte for byte. A save that fails leaves the file as it was.
  void SaveToFile(const AnsiString& fileName);
  // Reads the file as the new text, with every line break made CR LF.
  void LoadFromFile(const AnsiString& fileName);

 private:
  EditText& edit_;
  int updateCount_ = 0;
};
