/*
 * Finds separators by walking an ANSI name forward from its first byte, because only that
 * direction tells a trail byte from a character of its own. Both public functions run the same
 * scan with their own test.
 */
#include "rtl/FileNames.h"

namespace {
// The offset of the last character that `isWanted` accepts, or npos.
template <class Predicate>
size_t LastSingleByteCharacter(const AnsiString& text, const LeadByteTable& leadBytes, Predicate isWanted) {
  size_t found = AnsiString::npos;
  for (size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (leadBytes[byte]) {
      ++at;  // skip the trail byte
    } else if (isWanted(text[at])) {
      found = at;
    }
  }
  return found;
}
}  // namespace

AnsiString ExtractFilePath(const AnsiString& fileName, const LeadByteTable& leadBytes) {
  const size_t last = LastSingleByteCharacter(fileName, leadBytes, [](char c) { return c == '\\' || c == ':'; });
  return last == AnsiString::npos ? AnsiString() : fileName.substr(0, last + 1);
}

bool EndsWithBackslash(const AnsiString& text, const LeadByteTable& leadBytes) {
  // The empty check comes first because size() - 1 would wrap round to npos there and equal the
  // scan's "not found".
  return !text.empty() && LastSingleByteCharacter(text, leadBytes, [](char c) { return c == '\\'; }) == text.size() - 1;
}
