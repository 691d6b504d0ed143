/*
 * Finds lone CRs and LFs and puts CR LF in their place, either in a new string or piece by piece
 * against an expected text. Both ways use LoneBreakScanner, which reports positions in ascending
 * order; the caller copies or compares the stretch before each position, then adds the pair.
 * Between two pieces the comparison remembers how much of the expected text has matched and the
 * one byte whose meaning depends on what follows.
 */
#include "storage/LineBreaks.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// Where the CR and LF bytes are among 64 bytes: bit i stands for byte i (SSE2, x86-64).
struct BreakMasks {
  std::uint64_t cr = 0;
  std::uint64_t lf = 0;
};
constexpr std::size_t StepSize = 64;

BreakMasks FindBreakBytes(const char* at) {
  const __m128i crs = _mm_set1_epi8(CR);
  const __m128i lfs = _mm_set1_epi8(LF);
  BreakMasks masks;
  for (int block = 0; block < 4; ++block) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * block));
    // Widened to 64 bits before the shift, because the last block moves by 48 places, more than an
    // int has.
    masks.cr |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, crs)))} << (16 * block);
    masks.lf |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lfs)))} << (16 * block);
  }
  return masks;
}

// Finds the bytes that must become CR LF: a CR not followed by LF and an LF not preceded by CR,
// never the byte after a lead byte.
class LoneBreakScanner {
 public:
  LoneBreakScanner(std::string_view text, const LeadByteTable& leadBytes)
      : text_(text.data()),
        size_(text.size()),
        leadBytes_(leadBytes),
        hasLeadBytes_(std::find(leadBytes.begin(), leadBytes.end(), true) != leadBytes.end()) {}

  // Calls visit(position) for each lone break from `from` on, in order, while visit returns true.
  // `from` must start a character: 0, or the position after a lone break.
  template <typename Visit>
  void Scan(std::size_t from, Visit visit) const {
    if (hasLeadBytes_) {
      ScanCharacters(from, visit);
    } else {
      ScanBytes(from, visit);
    }
  }

 private:
  bool IsLoneBreak(std::size_t at) const {
    if (text_[at] == CR) return at + 1 == size_ || text_[at + 1] != LF;
    if (text_[at] == LF) return at == 0 || text_[at - 1] != CR;
    return false;
  }

  // Single-byte code page: any CR right before an LF pairs with it, so 64 bytes go at once.
  template <typename Visit>
  void ScanBytes(std::size_t at, Visit visit) const {
    // Carries the last byte of one step into the next, so that a CR LF split between two steps
    // still counts as a pair.
    bool crBefore = at > 0 && text_[at - 1] == CR;
    for (; at + StepSize <= size_; at += StepSize) {
      const BreakMasks masks = FindBreakBytes(text_ + at);
      if ((masks.cr | masks.lf) == 0) {
        crBefore = false;
        continue;
      }
      const bool lfAfter = at + StepSize < size_ && text_[at + StepSize] == LF;
      const std::uint64_t lfNext = (masks.lf >> 1) | (std::uint64_t{lfAfter} << 63);
      const std::uint64_t crPrevious = (masks.cr << 1) | std::uint64_t{crBefore};
      // Each mask is shifted so that a byte's bit meets its neighbour's. For a step starting
      // "a\nb\r\n", cr is 8 and lf is 18; lfNext is 9 and clears the CR, crPrevious is 16 and
      // clears the second LF, and lone is 2: position 1.
      std::uint64_t lone = (masks.cr & ~lfNext) | (masks.lf & ~crPrevious);
      // Clearing the lowest set bit each time visits the positions in ascending order.
      for (; lone != 0; lone &= lone - 1) {
        if (!visit(at + std::countr_zero(lone))) return;
      }
      crBefore = masks.cr >> 63;
    }
    // The last bytes, fewer than 64, go singly, as a full load would read past the text.
    for (; at < size_; ++at) {
      if (IsLoneBreak(at) && !visit(at)) return;
    }
  }

  // Double-byte code page: character by character.
  template <typename Visit>
  void ScanCharacters(std::size_t at, Visit visit) const {
    while (at < size_) {
      const char byte = text_[at];
      // Skipping two bytes keeps a trail byte from being taken for a break or for half of a pair.
      // After lead byte, CR, LF the scan stands on the LF, which is lone although a CR byte
      // precedes it.
      if (leadBytes_[static_cast<unsigned char>(byte)] || (byte == CR && at + 1 < size_ && text_[at + 1] == LF)) {
        at += 2;
        continue;
      }
      if ((byte == CR || byte == LF) && !visit(at)) return;
      ++at;
    }
  }

  const char* text_;
  std::size_t size_;
  const LeadByteTable& leadBytes_;
  bool hasLeadBytes_;
};

}  // namespace

AnsiString AdjustLineBreaks(AnsiString text, const LeadByteTable& leadBytes) {
  const LoneBreakScanner scanner(text, leadBytes);
  std::size_t first = text.size();
  scanner.Scan(0, [&first](std::size_t at) {
    first = at;
    return false;
  });
  if (first == text.size()) return text;

  std::size_t loneBreaks = 0;
  // The count doubles as the visitor's result: never zero here, it keeps the scan going. Each lone
  // break adds one byte, so the reserved size is exact.
  scanner.Scan(first, [&loneBreaks](std::size_t) { return ++loneBreaks; });

  AnsiString adjusted;
  adjusted.reserve(text.size() + loneBreaks);
  std::size_t copied = 0;
  scanner.Scan(first, [&](std::size_t at) {
    adjusted.append(text, copied, at - copied).append("\r\n", 2);
    copied = at + 1;
    return true;
  });
  adjusted.append(text, copied, text.size() - copied);
  return adjusted;
}

AdjustedTextComparison::AdjustedTextComparison(std::string_view expected, const LeadByteTable& leadBytes)
    : expected_(expected), leadBytes_(leadBytes) {}

bool AdjustedTextComparison::Take(std::string_view piece) {
  // An empty piece must leave a held byte waiting, and front() below needs a byte.
  if (piece.empty() || differs_) return !differs_;
  // The byte that waited for this piece, with the byte it depends on.
  if (held_ == Held::Cr) {
    // A held CR becomes CR LF whatever follows; an LF at the start of this piece is its other half
    // and is dropped. "a\r" and "\nb" thus give "a\r\nb".
    Expect("\r\n");
    if (piece.front() == LF) piece.remove_prefix(1);
  } else if (held_ == Held::LeadByte) {
    const char character[] = {heldByte_, piece.front()};
    Expect({character, 2});
    piece.remove_prefix(1);
  }
  held_ = Held::None;

  const std::size_t complete = CompleteLength(piece);
  const LoneBreakScanner scanner(piece.substr(0, complete), leadBytes_);
  std::size_t copied = 0;
  scanner.Scan(0, [&](std::size_t at) {
    Expect(piece.substr(copied, at - copied));
    Expect("\r\n");
    copied = at + 1;
    return !differs_;
  });
  Expect(piece.substr(copied, complete - copied));
  // At most one byte is left over, so back() is the byte to hold.
  if (complete < piece.size()) {
    heldByte_ = piece.back();
    held_ = heldByte_ == CR ? Held::Cr : Held::LeadByte;
  }
  return !differs_;
}

bool AdjustedTextComparison::Matches() {
  // With nothing to follow, a held CR is a lone break, and a held lead byte stands as it is.
  if (held_ == Held::Cr) Expect("\r\n");
  if (held_ == Held::LeadByte) Expect({&heldByte_, 1});
  held_ = Held::None;
  return !differs_ && matched_ == expected_.size();
}

std::size_t AdjustedTextComparison::CompleteLength(std::string_view piece) const {
  if (std::find(leadBytes_.begin(), leadBytes_.end(), true) == leadBytes_.end()) {
    return !piece.empty() && piece.back() == CR ? piece.size() - 1 : piece.size();
  }
  // Whether the last byte is a lead or a trail byte shows only by walking from the start of the
  // piece, which always starts a character.
  std::size_t at = 0;
  while (at < piece.size()) {
    const std::size_t length = leadBytes_[static_cast<unsigned char>(piece[at])] ? 2 : 1;
    const bool waits = at + length > piece.size() || (piece[at] == CR && at + 1 == piece.size());
    if (waits) return at;
    at += length;
  }
  return at;
}

void AdjustedTextComparison::Expect(std::string_view adjusted) {
  if (differs_) return;
  // The length is checked first, so memcmp stays inside the expected text and matched_ never
  // passes its end.
  if (adjusted.size() > expected_.size() - matched_ ||
      std::memcmp(expected_.data() + matched_, adjusted.data(), adjusted.size()) != 0) {
    differs_ = true;
    return;
  }
  matched_ += adjusted.size();
}
