/*
 * Only builds the wording of the error boxes; showing it is left to the callers.
 */
#include "vcl/ErrorText.h"

#include <cstdint>

#include "rtl/HexText.h"

AnsiString ErrorBoxText(const AnsiString& message) {
  // "Failed!" stays as it is, since '!' (33) is below '.' (46), while "Failed" gains a full stop.
  // The cast keeps characters above 127 from comparing as negative.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}

AnsiString StartupErrorText(const AnsiString& className, const AnsiString& moduleName, const void* address,
                            const AnsiString& message) {
  AnsiString text = "Exception ";
  text.append(className).append(" in Modul ").append(moduleName).append(" bei ");
  text.append(HexText(reinterpret_cast<std::uintptr_t>(address), 16)).append(".\n").append(message);
  if (!message.empty() && message.back() != '.') text += '.';
  return text;
}
