// Runs with the Japanese ANSI code page (932): Wine takes it from LC_ALL=ja_JP.UTF-8.
#include <gtest/gtest.h>
#include <windows.h>

#include "storage/FileText.h"
#include "tests/storage/LineBreakCases.h"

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
  for (const auto& [label, input, expected] : DoubleByteCases) EXPECT_EQ(AdjustLineBreaks(input), expected) << label;
}

}  // namespace
