#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "storage/LineBreaks.h"
#include "tests/storage/LineBreakCases.h"

namespace {

// Every case, shifted through all positions of the 64-byte blocks the scan compares at once and
// followed by short and long tails, so breaks land on block edges and on the last bytes.
TEST(AdjustLineBreaks, MakesEveryLineBreakCrLfAtEveryPosition) {
  for (const auto& [label, input, expected] : SingleByteCases) {
    for (std::size_t head = 0; head <= 64; ++head) {
      for (const std::size_t tail : {0, 1, 63, 64, 65}) {
        const AnsiString before(head, 'x'), after(tail, 'y');
        ASSERT_EQ(AdjustLineBreaks(before + input + after, NoLeadBytes), before + expected + after)
            << label << ", " << head << " bytes before, " << tail << " after";
      }
    }
  }
}

// The comparison of a text that arrives in pieces agrees with comparing the whole adjusted text,
// wherever the pieces end: between CR and LF, between the two bytes of a character, or on them.
TEST(AdjustedTextComparison, AgreesWithTheWholeAdjustmentWhereverThePiecesEnd) {
  LeadByteTable doubleByte{};
  doubleByte[0x81] = doubleByte[0x82] = true;
  const struct {
    const LeadByteTable& leadBytes;
    std::vector<LineBreakCase> cases;
  } codePages[] = {{NoLeadBytes, {std::begin(SingleByteCases), std::end(SingleByteCases)}},
                   {doubleByte, {std::begin(DoubleByteCases), std::end(DoubleByteCases)}}};
  for (const auto& [leadBytes, cases] : codePages) {
    for (const auto& [label, input, expected] : cases) {
      ASSERT_EQ(AdjustLineBreaks(input, leadBytes), expected) << label;
      std::vector<AnsiString> others = {expected + "x", expected + "\r\n", "x" + expected};
      if (!expected.empty()) {
        others.push_back(expected.substr(0, expected.size() - 1));
        others.push_back(expected.substr(1));
        AnsiString changed = expected;
        changed.back() ^= 1;
        others.push_back(changed);
      }
      // Three pieces, each of any length from none to the whole text.
      for (std::size_t first = 0; first <= input.size(); ++first) {
        for (std::size_t second = first; second <= input.size(); ++second) {
          const std::string_view pieces[] = {std::string_view(input).substr(0, first),
                                             std::string_view(input).substr(first, second - first),
                                             std::string_view(input).substr(second)};
          const auto matches = [&](const AnsiString& text) {
            AdjustedTextComparison comparison(text, leadBytes);
            for (const std::string_view piece : pieces) {
              if (!comparison.Take(piece)) return false;
            }
            return comparison.Matches();
          };
          ASSERT_TRUE(matches(expected)) << label << ", pieces end at " << first << " and " << second;
          for (const AnsiString& other : others) {
            ASSERT_FALSE(matches(other)) << label << ", pieces end at " << first << " and " << second
                                         << ", compared with " << testing::PrintToString(other);
          }
        }
      }
    }
  }
}

TEST(AdjustLineBreaks, KeepsTheVeryStringWhenNothingChanges) {
  LeadByteTable doubleByte{};
  doubleByte[0x81] = true;
  for (const LeadByteTable* leadBytes : {&NoLeadBytes, static_cast<const LeadByteTable*>(&doubleByte)}) {
    AnsiString text = AnsiString(1000, 'a') + "\r\n" + AnsiString(1000, 'b');
    const char* const bytes = text.data();
    EXPECT_EQ(AdjustLineBreaks(std::move(text), *leadBytes).data(), bytes);
  }
}

}  // namespace
