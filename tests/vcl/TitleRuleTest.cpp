#include <gtest/gtest.h>

#include "vcl/Title.h"

TEST(Title, IsTheFileNameBeforeItsFirstFullStopWithTheRestInLowerCase) {
  const struct {
    const char* exeName;
    const char* title;
  } cases[] = {
      {"D:\\Werkzeuge\\NOTIZ.BLATT.EXE", "Notiz"},
      {"abc.exe", "abc"},
      {"C:\\Programme\\Zorvandel.exe", "Zorvandel"},
      {"C:\\GR\xD6\xDF" "E.EXE", "Gr\xF6\xDF" "e"},  // not garbled by an OEM conversion
      {"C:\\Gr\xF6\xDF" "e.exe", "Gr\xF6\xDF" "e"},
      {"C:\\a.b\\OHNEPUNKT", "Ohnepunkt"},  // only the file name's full stops count
      {"C:\\x\\.EXE", ""},
      {"C:\\x\\Q.EXE", "Q"},
  };
  for (const auto& c : cases) EXPECT_EQ(TitleFromExeName(c.exeName), c.title) << c.exeName;
}
