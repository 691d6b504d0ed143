// HexText under AddressSanitizer: padding beyond the 16 digits of a 64-bit value stays inside its
// buffer. Exits non-zero on a wrong text; the sanitizer ends it on a write out of bounds.
#include <cstdio>

#include "rtl/HexText.h"

int main() {
  const struct {
    unsigned long long value;
    int minDigits;
    const char* text;
  } cases[] = {
      {0xAB, 8, "000000AB"},
      {~0ULL, 16, "FFFFFFFFFFFFFFFF"},
      {1, 20, "00000000000000000001"},
      {~0ULL, 24, "00000000FFFFFFFFFFFFFFFF"},
  };
  int failures = 0;
  for (const auto& c : cases) {
    if (HexText(c.value, c.minDigits) == c.text) continue;
    std::fprintf(stderr, "HexText(%llx, %d) is not %s\n", c.value, c.minDigits, c.text);
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
