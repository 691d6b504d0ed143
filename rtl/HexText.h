#pragma once
// A number in upper-case hexadecimal digits, without the printf engine.
#include <string>

// The digits of value, padded with zeros to at least minDigits.
inline std::string HexText(unsigned long long value, int minDigits = 1) {
  char digits[16];  // enough for every 64-bit value
  int count = 0;
  do {
    digits[15 - count++] = "0123456789ABCDEF"[value % 16];
    value /= 16;
  } while (value != 0);
  std::string text(minDigits > count ? minDigits - count : 0, '0');
  return text.append(digits + 16 - count, count);
}
