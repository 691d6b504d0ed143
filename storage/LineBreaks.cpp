#include "storage/LineBreaks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

// Sixteen bytes compared at once (GCC and Clang vector extension; plain SSE2 on x86-64).
using Block = char __attribute__((vector_size(16)));
constexpr std::size_t kBlockSize = sizeof(Block);

Block LoadBlock(const char* at) {
  Block block;
  std::memcpy(&block, at, sizeof block);
  return block;
}

// True when one of the sixteen bytes from `at` is a lone CR or LF; reads at[-1] and at[16] too.
bool BlockHasLoneBreak(const char* at) {
  const Block here = LoadBlock(at);
  const Block before = LoadBlock(at - 1);
  const Block after = LoadBlock(at + 1);
  const auto lone = ((here == CR) & (after != LF)) | ((here == LF) & (before != CR));
  std::uint64_t halves[2];
  std::memcpy(halves, &lone, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Finds the bytes that must become CR LF, in order. Every position it returns or resumes from is
// the start of a character, so a lead byte's partner is never taken for a line break.
class LoneBreakScanner {
 public:
  LoneBreakScanner(const AnsiString& text, const LeadByteTable& leadBytes)
      : text_(text.data()),
        size_(text.size()),
        leadBytes_(leadBytes),
        hasLeadBytes_(std::find(leadBytes.begin(), leadBytes.end(), true) != leadBytes.end()) {}

  std::size_t size() const { return size_; }

  // Position of the first lone CR or LF at or after `from`, or size() when there is none.
  std::size_t Next(std::size_t from) const {
    return hasLeadBytes_ ? NextAmongCharacters(from) : NextAmongBytes(from);
  }

 private:
  bool IsLoneBreak(std::size_t at) const {
    if (text_[at] == CR) return at + 1 == size_ || text_[at + 1] != LF;
    if (text_[at] == LF) return at == 0 || text_[at - 1] != CR;
    return false;
  }

  // Single-byte code page: a CR LF pair is any CR right before an LF, so blocks can be tested.
  std::size_t NextAmongBytes(std::size_t at) const {
    if (at == 0 && size_ != 0) {
      if (IsLoneBreak(0)) return 0;
      at = 1;
    }
    for (; at + kBlockSize < size_; at += kBlockSize) {
      if (BlockHasLoneBreak(text_ + at)) break;
    }
    for (; at < size_; ++at) {
      if (IsLoneBreak(at)) return at;
    }
    return size_;
  }

  // Double-byte code page: walk character by character.
  std::size_t NextAmongCharacters(std::size_t at) const {
    while (at < size_) {
      const char byte = text_[at];
      if (leadBytes_[static_cast<unsigned char>(byte)]) {
        at += 2;
      } else if (byte == CR && at + 1 < size_ && text_[at + 1] == LF) {
        at += 2;
      } else if (byte == CR || byte == LF) {
        return at;
      } else {
        ++at;
      }
    }
    return size_;
  }

  const char* text_;
  std::size_t size_;
  const LeadByteTable& leadBytes_;
  bool hasLeadBytes_;
};

}  // namespace

AnsiString AdjustLineBreaks(AnsiString text, const LeadByteTable& leadBytes) {
  const LoneBreakScanner scanner(text, leadBytes);
  const std::size_t size = scanner.size();
  const std::size_t first = scanner.Next(0);
  if (first == size) return text;

  std::size_t loneBreaks = 0;
  for (std::size_t at = first; at < size; at = scanner.Next(at + 1)) ++loneBreaks;

  AnsiString adjusted;
  adjusted.reserve(size + loneBreaks);
  std::size_t copied = 0;
  for (std::size_t at = first; at < size; at = scanner.Next(at + 1)) {
    adjusted.append(text, copied, at - copied).append("\r\n", 2);
    copied = at + 1;
  }
  adjusted.append(text, copied, size - copied);
  return adjusted;
}
