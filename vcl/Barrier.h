// The exception barrier: every call from Windows into the library goes through Guarded, so no
// C++ exception unwinds through a Windows frame. What escapes goes to the registered sink.
#pragma once
#include <windows.h>

#include <functional>

// Receives each error that reached the barrier, inside the catch block (std::current_exception
// is the error). The application registers its error box here; without a sink errors are dropped.
void SetEscapedErrorSink(std::function<void()> sink);
void ReportEscapedError() noexcept;

template <class Body>
LRESULT Guarded(Body&& body, LRESULT onError = 0) noexcept {
  try {
    return body();
  } catch (...) {
    ReportEscapedError();
    return onError;
  }
}
