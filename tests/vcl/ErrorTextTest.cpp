/*
 * Pins the two sets of punctuation rules for German error texts. Each table pairs a message with
 * the exact text expected, and a failing case prints its message. Bytes above 127 are written as
 * hex escapes.
 */
#include <gtest/gtest.h>

#include "vcl/ErrorText.h"

// The last byte is compared with the full stop's code, 46: '-' (45) and '!' (33) stay bare, '/'
// (47) and '?' (63) get one. The comparison must be unsigned: \xE4 is 228, but -28 as a signed
// char.
TEST(ErrorBoxText, AddsAFullStopWhenTheLastCharacterCodesAboveTheFullStop) {
  const struct {
    const char* message;
    const char* text;
  } cases[] = {
      {"Stream-Read-Fehler", "Stream-Read-Fehler."},
      {"Systemressourcen ersch\xF6pft.", "Systemressourcen ersch\xF6pft."},
      {"Wirklich?", "Wirklich?."},
      {"Achtung!", "Achtung!"},
      {"", ""},
      {"Zeile 12", "Zeile 12."},
      {"Fehler:", "Fehler:."},
      {"Gr\xF6\xDF" "e \xE4", "Gr\xF6\xDF" "e \xE4."},  // an umlaut codes above 127
      {"eins, zwei,", "eins, zwei,"},
      {"(Klammer)", "(Klammer)"},
      {"\"Zitat\"", "\"Zitat\""},
      {"Leerzeichen ", "Leerzeichen "},
      {"Zeile\n", "Zeile\n"},
      {"Bindestrich-", "Bindestrich-"},
      {"Schr\xE4gstrich/", "Schr\xE4gstrich/."},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

TEST(StartupErrorText, NamesClassModuleAndAddressThenTheMessageWithItsOwnFullStopRule) {
  // Nine significant hex digits, which the expected text pads to sixteen.
  const void* address = reinterpret_cast<const void*>(0x140001A2B);
  const AnsiString head = "Exception EResNotFound in Modul Zorvandel.exe bei 0000000140001A2B.\n";
  const struct {
    const char* message;
    AnsiString text;
  } cases[] = {
      {"Ressource TForm1 nicht gefunden", head + "Ressource TForm1 nicht gefunden."},
      {"Schon mit Punkt.", head + "Schon mit Punkt."},
      {"Achtung!", head + "Achtung!."},  // unlike the error box, only a full stop counts
      {"", head},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartupErrorText("EResNotFound", "Zorvandel.exe", address, c.message), c.text) << c.message;
  }
}
