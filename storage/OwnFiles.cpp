#include "storage/OwnFiles.h"

#include <windows.h>

#include "rtl/FileNames.h"
#include "rtl/HexText.h"
#include "storage/FileSystem.h"

namespace {

constexpr std::size_t TokenDigits = 8;

// 32 bits that differ between saves, processes and machines: the performance counter and the
// tick count stirred with a counter (splitmix64).
AnsiString NewToken() {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  std::uint64_t mixed = static_cast<std::uint64_t>(counter.QuadPart) ^ (GetTickCount64() << 32);
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
  return HexText((mixed ^ (mixed >> 31)) & 0xFFFFFFFFu, TokenDigits);
}

// Whether the text starts with a token's digits.
bool StartsWithToken(const char* text) {
  for (std::size_t at = 0; at < TokenDigits; ++at) {
    if (!((text[at] >= '0' && text[at] <= '9') || (text[at] >= 'A' && text[at] <= 'F'))) return false;
  }
  return true;
}

}  // namespace

OwnFileNames::OwnFileNames(AnsiString target) : target_(std::move(target)), token_(NewToken()) {}

void OwnFileNames::DrawAnotherToken() { token_ = NewToken(); }

bool OwnFileNames::RemoveEarlierWorkingFiles() const {
  bool allGone = true;
  const AnsiString folder = ExtractFilePath(target_);
  const AnsiString targetName(target_.begin() + folder.size(), target_.end());
  const AnsiString suffix = WorkingSuffix;
  for (const AnsiString& name : NamesMatching(target_ + ".*" + suffix)) {
    // The pattern matches more than the own names (the system's wildcards also match short names).
    const std::size_t tokenAt = targetName.size() + 1;
    if (name.size() != tokenAt + TokenDigits + suffix.size() || !StartsWithToken(name.data() + tokenAt) ||
        name != targetName + "." + AnsiString(name.data() + tokenAt, TokenDigits) + suffix) {
      continue;
    }
    allGone = DeleteWherePossible(folder + name) && allGone;
  }
  return allGone;
}
