#pragma once
// A number in upper-case hexadecimal digits, without the printf engine.
#include <string>

// The digits of value, padded with zeros to at least minDigits (at most 16).
inline std::string HexText(unsigned long long value, int minDigits = 1) {
  char digits[16];
  int count = 0;
  do {
    digits[15 - count++] = "0123456789ABCDEF"[value % 16];
    value /= 16;
  } while (value != 0 || count < minDigits);
  return std::string(digits + 16 - count, count);
}
