#include "vcl/ErrorText.h"

#include <cstdint>

#include "rtl/HexText.h"

AnsiString ErrorBoxText(const AnsiString& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}

AnsiString StartupErrorText(const AnsiString& className, const AnsiString& moduleName, const void* address,
                            const AnsiString& message) {
  const AnsiString head = "Exception " + className + " in Modul " + moduleName + " bei " +
                         HexText(reinterpret_cast<std::uintptr_t>(address), 16) + ".\n";
  const bool fullStop = !message.empty() && message.back() != '.';
  return head + message + (fullStop ? "." : "");
}
