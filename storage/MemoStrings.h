// The memo's text as the program reads, replaces, saves and loads it.
#pragma once
#include <cstdint>

#include "storage/EditText.h"
#include "rtl/SysUtils.h"

class TFileStream;
enum class FileComparison;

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
  // Reads the file as the new text, with every line break made CR LF. When the memo holds that
  // text already, it stays as it is, undo included. EReadError when a read fails, the memo then
  // as it was.
  void LoadFromFile(const AnsiString& fileName);

 private:
  // Replaces the text as it is; EInvalidOperation when the memo refuses it.
  void ReplaceText(const AnsiString& text);
  // Whether the memo holds the adjusted text of the stream's next `size` bytes, when its length
  // allows it; reads them to find out.
  FileComparison CompareWithFile(TFileStream& stream, std::int64_t size) const;

  EditText& edit_;
  int updateCount_ = 0;
};
