// Runs with the Japanese ANSI code page (932): Wine takes it from LC_ALL=ja_JP.UTF-8. The title
// is cut and lower-cased by characters, never inside a double-byte one.
#include <gtest/gtest.h>
#include <windows.h>

#include "vcl/Title.h"

TEST(TitleOnCodePage932, KeepsDoubleByteCharactersWhole) {
  ASSERT_EQ(GetACP(), 932u);
  const struct {
    const char* exeName;
    const char* title;
  } cases[] = {
      {"C:\\Tools\\\x83\x5C\x83\x74\x83\x67.exe", "\x83\x5C\x83\x74\x83\x67"},  // software: trail byte 5C first
      {"C:\\\x95\x5C\x8E\xA6.exe", "\x95\x5C\x8E\xA6"},                        // display: trail byte 5C first
      {"C:\\\x83\x41\x83\x76\x83\x8A.EXE", "\x83\x41\x83\x76\x83\x8A"},        // app: trail byte 41 ('A') first
      {"C:\\\x83\x5C\\NOTIZ.EXE", "Notiz"},                                     // a folder ending in trail byte 5C
      {"C:\\\x83\x41" "BC.exe", "\x83\x41" "bc"},                              // the rest lower-cased
      {"C:\\X\x82\x60\x82\x61.exe", "X\x82\x81\x82\x82"},                       // full-width A and B lower-cased
  };
  for (const auto& c : cases) EXPECT_EQ(TitleFromExeName(c.exeName), c.title) << c.exeName;
}
