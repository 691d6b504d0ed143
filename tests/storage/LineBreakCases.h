// Texts before and after the line-break adjustment: one table for a code page without lead bytes
// and one for a double-byte code page in which 0x81 and 0x82 are lead bytes (as in code page 932).
#pragma once
#include <string>

#include "storage/LineBreaks.h"

struct LineBreakCase {
  const char* label;
  AnsiString input;
  AnsiString expected;
};

// `count` bytes that are no line break.
inline AnsiString Dots(std::size_t count) { return AnsiString(count, '.'); }

inline const LineBreakCase SingleByteCases[] = {
    {"empty", "", ""},
    {"CR LF kept", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"LF only", "a\nb\n", "a\r\nb\r\n"},
    {"LF LF", "\n\n", "\r\n\r\n"},
    {"lone CR", "a\rb", "a\r\nb"},
    {"LF CR", "a\n\rb", "a\r\n\r\nb"},
    {"CR CR LF", "\r\r\n", "\r\n\r\n"},
    {"trailing CR", "ab\r", "ab\r\n"},
    {"trailing LF", "ab\n", "ab\r\n"},
    {"NUL in the middle", std::string("a\0\nb\r", 5), std::string("a\0\r\nb\r\n", 7)},
    {"NUL first", std::string("\0\n", 2), std::string("\0\r\n", 3)},
    {"UTF-8 with BOM", "\xEF\xBB\xBF\xC3\xBC\n", "\xEF\xBB\xBF\xC3\xBC\r\n"},
    {"UTF-16 bytes one by one", std::string("\xFF\xFE" "a\0\n\0", 6), std::string("\xFF\xFE" "a\0\r\n\0", 7)},
    {"high bytes are no lead bytes here", "\x81\n\x81\r", "\x81\r\n\x81\r\n"},
    // Breaks 63, 64 and 65 bytes apart. After the first break to change, the scan counts its
    // 64-byte blocks from that break, so these put pairs and lone breaks across block edges.
    {"CR, LF 63 bytes later", "\r" + Dots(62) + "\n", "\r\n" + Dots(62) + "\r\n"},
    {"CR, LF 64 bytes later", "\r" + Dots(63) + "\n", "\r\n" + Dots(63) + "\r\n"},
    {"CR, LF 65 bytes later", "\r" + Dots(64) + "\n", "\r\n" + Dots(64) + "\r\n"},
    {"LF, CR LF 63 bytes later", "\n" + Dots(62) + "\r\n", "\r\n" + Dots(62) + "\r\n"},
    {"LF, CR LF 64 bytes later", "\n" + Dots(63) + "\r\n", "\r\n" + Dots(63) + "\r\n"},
    {"LF, CR 63 bytes later, LF 65 after it", "\n" + Dots(62) + "\r" + Dots(64) + "\n",
     "\r\n" + Dots(62) + "\r\n" + Dots(64) + "\r\n"},
};

// The byte behind a lead byte is never a line break, whatever its value.
inline const LineBreakCase DoubleByteCases[] = {
    {"LF behind a lead byte", "\x81\n", "\x81\n"},
    {"CR behind a lead byte", "\x81\rA", "\x81\rA"},
    {"LF after a CR behind a lead byte", "\x81\r\n", "\x81\r\r\n"},
    {"lead byte as second byte of a pair", "\x81\x81\n", "\x81\x81\r\n"},
    {"lead byte as last byte", "a\n\x81", "a\r\n\x81"},
    {"line breaks around characters", "\n\x82\xA0\r", "\r\n\x82\xA0\r\n"},
};
