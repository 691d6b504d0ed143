// Feeds arbitrary bytes to AdjustLineBreaks and checks what must hold for every input. The first
// byte chooses the code page: single-byte, or double-byte with the lead bytes of code page 932.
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

void Require(bool condition) {
  if (!condition) std::abort();
}

// Outside lead-byte pairs, every CR is followed by LF and every LF preceded by CR.
bool HasOnlyCrLfBreaks(const AnsiString& text, const LeadByteTable& leadBytes) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char byte = text[at];
    if (leadBytes[static_cast<unsigned char>(byte)]) {
      ++at;
    } else if (byte == '\r') {
      if (at + 1 == text.size() || text[at + 1] != '\n') return false;
      ++at;
    } else if (byte == '\n') {
      return false;
    }
  }
  return true;
}

// Adjusting only ever adds CR and LF bytes: with those removed, input and output agree.
AnsiString WithoutCrLf(AnsiString text) {
  std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\n'; });
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const LeadByteTable codePage932 = CodePage932LeadBytes();
  const LeadByteTable& leadBytes = (data[0] & 1) ? codePage932 : NoLeadBytes;
  const AnsiString input(reinterpret_cast<const char*>(data) + 1, size - 1);

  const AnsiString once = AdjustLineBreaks(input, leadBytes);
  Require(HasOnlyCrLfBreaks(once, leadBytes));
  Require(AdjustLineBreaks(once, leadBytes) == once);
  Require(once.size() <= 2 * input.size());
  Require(WithoutCrLf(once) == WithoutCrLf(input));
  return 0;
}
