// The exception barrier: every call from Windows into the library goes through Guarded, so no
// C++ exception unwinds through a Windows frame. What escapes goes to the error box.
#pragma once
#include <windows.h>

void HandleEscapedException() noexcept;  // shows the current exception (TApplication)

template <class Body>
LRESULT Guarded(Body&& body, LRESULT onError = 0) noexcept {
  try {
    return body();
  } catch (...) {
    HandleEscapedException();
    return onError;
  }
}
