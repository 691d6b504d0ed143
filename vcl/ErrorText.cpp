#include "vcl/ErrorText.h"

#include <cstdio>

AnsiString ErrorBoxText(const AnsiString& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}

AnsiString StartupErrorText(const AnsiString& className, const AnsiString& moduleName, const void* address,
                            const AnsiString& message) {
  char head[512];
  std::snprintf(head, sizeof head, "Exception %s in Modul %s bei %p.\n", className.c_str(), moduleName.c_str(),
                address);
  const bool fullStop = !message.empty() && message.back() != '.';
  return head + message + (fullStop ? "." : "");
}
