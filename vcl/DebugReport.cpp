#include "vcl/DebugReport.h"

#include <windows.h>

void ReportToDebugger(const Exception& error) {
  // wsprintfA writes at most 1024 characters and needs no formatting engine in the program.
  char line[1025];
  const int length = wsprintfA(line, "%s: %.600s [Systemfehler %lu (0x%08lX)", error.ClassName(),
                               error.Message.c_str(), error.SystemError, error.SystemError);
  // The system's own text, in the user's language and on one line; none for code 0.
  constexpr DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
  DWORD textLength = 0;
  if (error.SystemError != 0) {
    // Behind ": ", leaving room for "]\n" and the NUL.
    textLength = FormatMessageA(flags, nullptr, error.SystemError, 0, line + length + 2, sizeof line - length - 5,
                                nullptr);
  }
  char* end = line + length;
  if (textLength != 0) {
    end[0] = ':';
    end[1] = ' ';
    end += 2 + textLength;
    while (static_cast<unsigned char>(end[-1]) <= ' ') --end;  // the text's closing space or line break
  }
  lstrcpyA(end, "]\n");
  OutputDebugStringA(line);
}
