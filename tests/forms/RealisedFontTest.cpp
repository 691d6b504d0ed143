// The faces that the system really draws the windows' text with. A face missing from the system
// is replaced by another (a sans serif of the host) whatever the font asks for, so the request
// alone proves nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/InProcessProgram.h"
#include "vcl/Metrics.h"

namespace {
struct RealisedFont {
  std::string face;
  int characterHeight;  // cell height without the internal leading
};

RealisedFont Realise(HFONT font) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof face, face);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return {face, static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading)};
}

RealisedFont RealisedFontOf(HWND window) {
  return Realise(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
}

RealisedFont RealisedSystemFont(const LOGFONTW& description) {
  const HFONT font = CreateFontIndirectW(&description);
  const RealisedFont realised = Realise(font);
  DeleteObject(font);
  return realised;
}
}  // namespace

using RealisedFonts = InProcessProgram;

TEST_F(RealisedFonts, HaveTheRequestedSizesAndTheSystemsOwnFaces) {
  // The memo's characters are as high as asked for: the notes are written large.
  EXPECT_EQ(RealisedFontOf(MemoWindow()).characterHeight, 24);
  for (TBitBtn* button : {Form2->BitBtn1, Form2->BitBtn2}) {
    EXPECT_EQ(RealisedFontOf(button->Handle()).characterHeight, 11);
  }
  // The hint writes in the status-bar font; the caption buttons draw their symbols in Marlett.
  const NONCLIENTMETRICSW metrics = NonClientMetricsAt(DesignDpi);
  EXPECT_EQ(RealisedSystemFont(metrics.lfStatusFont).face, "Tahoma");
  LOGFONTW symbols{};
  symbols.lfHeight = -13;
  symbols.lfCharSet = SYMBOL_CHARSET;
  lstrcpyW(symbols.lfFaceName, L"Marlett");
  EXPECT_EQ(RealisedSystemFont(symbols).face, "Marlett");
}
