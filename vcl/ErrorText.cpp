#include "vcl/ErrorText.h"

#include <cstdint>
#include <cstdio>

AnsiString ErrorBoxText(const AnsiString& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}

AnsiString StartupErrorText(const AnsiString& className, const AnsiString& moduleName, const void* address,
                            const AnsiString& message) {
  char head[512];
  std::snprintf(head, sizeof head, "Exception %s in Modul %s bei %016llX.\n", className.c_str(), moduleName.c_str(),
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
  const bool fullStop = !message.empty() && message.back() != '.';
  return head + message + (fullStop ? "." : "");
}
