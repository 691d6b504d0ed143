/*
 * Checks that HexText's digit count only pads and never cuts: 0x12345 with a least count of 4
 * keeps its five digits, and zero still gives one digit when the count is 0.
 */
#include <gtest/gtest.h>

#include "rtl/HexText.h"

TEST(HexText, UpperCaseDigitsPaddedWithZerosToTheLeastCount) {
  const struct {
    unsigned long long value;
    int minDigits;
    const char* text;
  } cases[] = {
      {0, 1, "0"},
      {0, 0, "0"},
      {0xAB, 1, "AB"},
      {0xAB, 8, "000000AB"},
      {0x3003, 4, "3003"},
      {0x12345, 4, "12345"},
      {~0ULL, 16, "FFFFFFFFFFFFFFFF"},
      {~0ULL, 1, "FFFFFFFFFFFFFFFF"},
      {1, 20, "00000000000000000001"},  // more digits than any 64-bit value has
      {~0ULL, 24, "00000000FFFFFFFFFFFFFFFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(HexText(c.value, c.minDigits), c.text) << c.text;
}
