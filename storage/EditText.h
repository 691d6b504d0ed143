// What the notes file needs of the memo: its window text and its redrawing, nothing else.
// The memo implements it over its edit control's messages; tests may wrap it to inject faults.
#pragma once

class EditText {
 public:
  virtual ~EditText() = default;
  virtual int GetTextLength() = 0;                  // WM_GETTEXTLENGTH
  virtual int GetText(char* buffer, int size) = 0;  // WM_GETTEXT; returns the bytes copied
  virtual bool SetText(const char* text) = 0;       // WM_SETTEXT; nullptr empties; false when refused
  virtual void TextChanged() = 0;                   // the text-changed notification (fires OnChange)
  virtual void SetRedraw(bool on) = 0;              // off: no painting; on: redraw once
};
