// Differential fuzzer: AdjustLineBreaks against a plain byte-by-byte reading of its rule table.
// The first byte chooses the code page: single-byte, or double-byte with the lead bytes of 932.
#include <cstdint>
#include <cstdlib>

#include "storage/LineBreaks.h"

namespace {

LeadByteTable CodePage932LeadBytes() {
  LeadByteTable table{};
  for (int byte = 0x81; byte <= 0x9F; ++byte) table[byte] = true;
  for (int byte = 0xE0; byte <= 0xFC; ++byte) table[byte] = true;
  return table;
}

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const LeadByteTable codePage932 = CodePage932LeadBytes();
  const LeadByteTable& leadBytes = (data[0] & 1) ? codePage932 : NoLeadBytes;
  const AnsiString input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (AdjustLineBreaks(input, leadBytes) != ReferenceAdjustment(input, leadBytes)) std::abort();
  return 0;
}
