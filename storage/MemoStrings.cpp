#include "storage/MemoStrings.h"

#include <cstdint>

#include "storage/FileStream.h"
#include "storage/FileText.h"
#include "storage/SafeSave.h"
#include "storage/StreamErrors.h"

namespace {

class UpdateScope {
 public:
  explicit UpdateScope(TMemoStrings& strings) : strings_(strings) { strings_.BeginUpdate(); }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;
  ~UpdateScope() { strings_.EndUpdate(); }

 private:
  TMemoStrings& strings_;
};

}  // namespace

AnsiString TMemoStrings::GetTextStr() const {
  const int length = edit_.GetTextLength();
  if (length <= 0) return AnsiString();
  AnsiString text = TextOfSize(length);
  // The buffer's size counts the terminating NUL, which the string keeps behind its last byte.
  const int delivered = edit_.GetText(text.data(), length + 1);
  if (delivered < length) text.resize(delivered > 0 ? delivered : 0);
  return text;
}

void TMemoStrings::SetTextStr(const AnsiString& text) {
  const int length = edit_.GetTextLength();
  if (length >= 0 && text.size() == static_cast<std::size_t>(length) && text == GetTextStr()) return;
  ReplaceText(text);
}

void TMemoStrings::ReplaceText(const AnsiString& text) {
  if (!edit_.SetText(text.empty() ? nullptr : text.c_str())) {
    throw EInvalidOperation(Messages::MemoCapacityExceeded);
  }
  edit_.TextChanged();
}

void TMemoStrings::BeginUpdate() {
  if (updateCount_++ == 0) edit_.SetRedraw(false);
}

void TMemoStrings::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) edit_.SetRedraw(true);
}

void TMemoStrings::SaveToFile(const AnsiString& fileName) {
  SaveFileSafely(fileName, GetTextStr());
}

void TMemoStrings::LoadFromFile(const AnsiString& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  const UpdateScope update(*this);
  const std::int64_t start = stream.Position();
  const std::int64_t size = stream.Size() - start;
  if (size >= TooLargeFileSize) throw EFOpenError(Format(Messages::FileTooLarge, fileName));
  const FileComparison comparison = CompareWithFile(stream, size);
  if (comparison == FileComparison::Same) return;

  stream.Seek(start);
  AnsiString text = TextOfSize(size);
  text.resize(stream.Read(text.data(), static_cast<DWORD>(size)));
  const bool whole = text.size() == static_cast<std::size_t>(size);
  // The file's bytes go into the adjustment, which frees them as soon as it has made a new
  // buffer: only the text itself is held while the memo takes it.
  const AnsiString adjusted = WithMemoryCheck([&text] { return AdjustLineBreaks(std::move(text)); });
  if (comparison == FileComparison::Different && whole) {
    ReplaceText(adjusted);
  } else {
    SetTextStr(adjusted);  // what the comparison with the file could not settle
  }
}

FileComparison TMemoStrings::CompareWithFile(TFileStream& stream, std::int64_t size) const {
  // The adjustment makes a text at least as long as the file and at most twice as long.
  const int length = edit_.GetTextLength();
  if (length < size || length > 2 * size) return FileComparison::Unknown;
  const AnsiString text = GetTextStr();
  if (text.size() != static_cast<std::size_t>(length)) return FileComparison::Unknown;
  return CompareAdjusted(stream, size, text);
}
