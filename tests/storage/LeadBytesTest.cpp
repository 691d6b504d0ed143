// Runs with the Japanese ANSI code page (932): Wine takes it from LC_ALL=ja_JP.UTF-8.
#include <gtest/gtest.h>
#include <windows.h>

#include "storage/SystemLeadBytes.h"

namespace {

TEST(SystemLeadBytes, AreThoseOfCodePage932) {
  ASSERT_EQ(GetACP(), 932u);
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(SystemLeadBytes()[byte], IsDBCSLeadByte(static_cast<BYTE>(byte)) != 0) << byte;
  }
  EXPECT_TRUE(SystemLeadBytes()[0x81]);
  EXPECT_FALSE(SystemLeadBytes()['\r']);
}

TEST(AdjustLineBreaks, LeavesTheByteBehindALeadByteAlone) {
  ASSERT_EQ(GetACP(), 932u);
  const struct {
    const char* label;
    AnsiString input;
    AnsiString expected;
  } cases[] = {
      {"LF behind a lead byte", "\x81\n", "\x81\n"},
      {"CR behind a lead byte", "\x81\rA", "\x81\rA"},
      {"LF after a CR behind a lead byte", "\x81\r\n", "\x81\r\r\n"},
      {"lead byte as second byte of a pair", "\x81\x81\n", "\x81\x81\r\n"},
      {"lead byte as last byte", "a\n\x81", "a\r\n\x81"},
      {"line breaks around characters", "\n\x82\xA0\r", "\r\n\x82\xA0\r\n"},
  };
  for (const auto& [label, input, expected] : cases) EXPECT_EQ(AdjustLineBreaks(input), expected) << label;
}

}  // namespace
