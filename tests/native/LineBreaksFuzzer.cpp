// Differential fuzzer: AdjustLineBreaks, and the comparison of a text that arrives in pieces,
// against a plain byte-by-byte reading of the rule table. The first byte's lowest bit chooses the
// code page (single-byte, or double-byte with the lead bytes of 932), its other bits the length
// of the pieces.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/LineBreaks.h"
#include "tests/fixtures/CodePage932LeadBytes.h"

namespace {

// The rule table, one row per step: CR LF, lone CR and lone LF give CR LF; a lead byte takes the
// byte after it along unexamined; any other byte stays.
AnsiString ReferenceAdjustment(const AnsiString& text, const LeadByteTable& leadBytes) {
  AnsiString adjusted;
  for (std::size_t at = 0; at < text.size();) {
    const char byte = text[at];
    if (byte == '\r') {
      adjusted += "\r\n";
      at += at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    } else if (byte == '\n') {
      adjusted += "\r\n";
      at += 1;
    } else if (leadBytes[static_cast<unsigned char>(byte)]) {
      adjusted.append(text, at, 2);
      at += 2;
    } else {
      adjusted += byte;
      at += 1;
    }
  }
  return adjusted;
}

// Whether the text is the adjusted input, compared piece by piece.
bool MatchesInPieces(const AnsiString& input, std::size_t pieceLength, const AnsiString& text,
                     const LeadByteTable& leadBytes) {
  AdjustedTextComparison comparison(text, leadBytes);
  for (std::size_t at = 0; at < input.size(); at += pieceLength) {
    if (!comparison.Take(std::string_view(input).substr(at, pieceLength))) return false;
  }
  return comparison.Matches();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const LeadByteTable codePage932 = CodePage932LeadBytes();
  const LeadByteTable& leadBytes = (data[0] & 1) ? codePage932 : NoLeadBytes;
  const AnsiString input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const AnsiString reference = ReferenceAdjustment(input, leadBytes);
  if (AdjustLineBreaks(input, leadBytes) != reference) std::abort();

  const std::size_t pieceLength = 1 + (data[0] >> 1);
  if (!MatchesInPieces(input, pieceLength, reference, leadBytes)) std::abort();
  if (MatchesInPieces(input, pieceLength, reference + "x", leadBytes)) std::abort();
  if (!reference.empty()) {
    AnsiString changed = reference;
    changed.back() ^= 1;
    if (MatchesInPieces(input, pieceLength, changed, leadBytes)) std::abort();
    if (MatchesInPieces(input, pieceLength, reference.substr(0, reference.size() - 1), leadBytes)) std::abort();
  }
  return 0;
}
