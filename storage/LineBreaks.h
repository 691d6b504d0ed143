// Line-break adjustment of ANSI text: every line break becomes CR LF.
// No Windows headers (x86-64 with SSE2 only): the host build fuzzes and benchmarks it too.
#pragma once
#include <string_view>

#include "rtl/LeadBytes.h"
#include "rtl/SysUtils.h"

// Returns the text with CR LF kept, a lone CR or lone LF turned into CR LF, and every other byte
// (NUL included) kept. A lead byte and the byte after it stay together unexamined. When nothing
// needs to change, the given string itself is returned: pass it with std::move to avoid a copy.
AnsiString AdjustLineBreaks(AnsiString text, const LeadByteTable& leadBytes);

// Whether the adjusted form of a text that arrives in pieces is a given text, found piece by
// piece without building the adjusted text; the same rules as AdjustLineBreaks. A CR or a lead
// byte at the end of a piece waits for the next one. Copies neither text: the expected text must
// outlive the comparison.
class AdjustedTextComparison {
 public:
  AdjustedTextComparison(std::string_view expected, const LeadByteTable& leadBytes);

  // Takes the next piece of the text; false as soon as the adjusted text is known to differ.
  bool Take(std::string_view piece);
  // After the last piece: whether the adjusted text is the expected text.
  bool Matches();

 private:
  enum class Held { None, Cr, LeadByte };

  // The length of the piece without a CR or an unfinished two-byte character at its end.
  std::size_t CompleteLength(std::string_view piece) const;
  // The next bytes of the adjusted text.
  void Expect(std::string_view adjusted);

  std::string_view expected_;
  const LeadByteTable& leadBytes_;
  std::size_t matched_ = 0;
  bool differs_ = false;
  Held held_ = Held::None;
  char heldByte_ = 0;
};
