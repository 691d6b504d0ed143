#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "storage/LineBreaks.h"

namespace {

struct LineBreakCase {
  const char* label;
  AnsiString input;
  AnsiString expected;
};

using namespace std::string_literals;

AnsiString D(std::size_t count) { return AnsiString(count, '.'); }

const LineBreakCase Cases[] = {
    {"empty", "", ""},
    {"CR LF kept", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"LF only", "a\nb\n", "a\r\nb\r\n"},
    {"LF LF", "\n\n", "\r\n\r\n"},
    {"lone CR", "a\rb", "a\r\nb"},
    {"LF CR", "a\n\rb", "a\r\n\r\nb"},
    {"CR CR LF", "\r\r\n", "\r\n\r\n"},
    {"trailing CR", "ab\r", "ab\r\n"},
    {"trailing LF", "ab\n", "ab\r\n"},
    {"NUL in the middle", "a\0\nb\r"s, "a\0\r\nb\r\n"s},
    {"NUL first", "\0\n"s, "\0\r\n"s},
    {"UTF-8 with BOM", "\xEF\xBB\xBF\xC3\xBC\n", "\xEF\xBB\xBF\xC3\xBC\r\n"},
    {"UTF-16 bytes one by one", "\xFF\xFE" "a\0\n\0"s, "\xFF\xFE" "a\0\r\n\0"s},
    {"high bytes are no lead bytes here", "\x81\n\x81\r", "\x81\r\n\x81\r\n"},
    // Breaks 63, 64 and 65 bytes apart. After the first break to change, the scan counts its
    // 64-byte blocks from that break, so these put pairs and lone breaks across block edges.
    {"CR, LF 63 bytes later", "\r" + D(62) + "\n", "\r\n" + D(62) + "\r\n"},
    {"CR, LF 64 bytes later", "\r" + D(63) + "\n", "\r\n" + D(63) + "\r\n"},
    {"CR, LF 65 bytes later", "\r" + D(64) + "\n", "\r\n" + D(64) + "\r\n"},
    {"LF, CR LF 63 bytes later", "\n" + D(62) + "\r\n", "\r\n" + D(62) + "\r\n"},
    {"LF, CR LF 64 bytes later", "\n" + D(63) + "\r\n", "\r\n" + D(63) + "\r\n"},
    {"LF, CR 63 bytes later, LF 65 after it", "\n" + D(62) + "\r" + D(64) + "\n",
     "\r\n" + D(62) + "\r\n" + D(64) + "\r\n"},
};

// Every case, shifted through all positions of the 64-byte blocks the scan compares at once and
// followed by short and long tails, so breaks land on block edges and on the last bytes.
TEST(AdjustLineBreaks, MakesEveryLineBreakCrLfAtEveryPosition) {
  for (const auto& [label, input, expected] : Cases) {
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
  const LineBreakCase doubleByteCases[] = {
      {"LF behind a lead byte", "\x81\n", "\x81\n"},
      {"CR behind a lead byte", "\x81\rA", "\x81\rA"},
      {"LF after a CR behind a lead byte", "\x81\r\n", "\x81\r\r\n"},
      {"lead byte as second byte of a pair", "\x81\x81\n", "\x81\x81\r\n"},
      {"lead byte as last byte", "a\n\x81", "a\r\n\x81"},
      {"line breaks around characters", "\n\x82\xA0\r", "\r\n\x82\xA0\r\n"},
  };
  const struct {
    const LeadByteTable& leadBytes;
    std::vector<LineBreakCase> cases;
  } codePages[] = {{NoLeadBytes, {std::begin(Cases), std::end(Cases)}},
                   {doubleByte, {std::begin(doubleByteCases), std::end(doubleByteCases)}}};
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
