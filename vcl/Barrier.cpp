#include "vcl/Barrier.h"

namespace {
std::function<void()>& Sink() {
  static std::function<void()> sink;
  return sink;
}
}  // namespace

void SetEscapedErrorSink(std::function<void()> sink) { Sink() = std::move(sink); }

void ReportEscapedError() noexcept {
  try {
    if (Sink()) Sink()();
  } catch (...) {
    // Nothing is left to report an error of the error box itself to.
  }
}
