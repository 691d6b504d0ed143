#include "vcl/DebugReport.h"

#include <windows.h>

#include "rtl/HexText.h"

namespace {
// The system's own text for an error code, in the user's language, on one line; empty when the
// system has none.
AnsiString SystemErrorText(unsigned long code) {
  char text[512];
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                     nullptr, code, 0, text, sizeof text, nullptr);
  AnsiString result(text, length);
  while (!result.empty() && static_cast<unsigned char>(result.back()) <= ' ') result.pop_back();
  return result;
}
}  // namespace

void ReportToDebugger(const Exception& error) {
  AnsiString line = AnsiString(error.ClassName()) + ": " + error.Message + " [Systemfehler " +
                    std::to_string(error.SystemError) + " (0x" + HexText(error.SystemError, 8) + ")";
  const AnsiString systemText = error.SystemError != 0 ? SystemErrorText(error.SystemError) : AnsiString();
  if (!systemText.empty()) line += ": " + systemText;
  line += "]\n";
  OutputDebugStringA(line.c_str());
}
