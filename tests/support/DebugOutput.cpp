/*
 * Records debug output by way of a vectored exception handler installed for the lifetime of a
 * DebugOutputCapture. The handler appends to one process-wide list, which the constructor empties
 * and Texts copies. A second capture alive at the same time would empty the first one's list and
 * record each text twice.
 */
#include "tests/support/DebugOutput.h"

#include <windows.h>

namespace driver {

namespace {
// The handler runs on whichever thread writes the text, so the list is touched only under this
// lock.
struct Collected {
  Collected() { InitializeCriticalSection(&lock); }
  CRITICAL_SECTION lock;
  std::vector<std::string> texts;
};

Collected& Collection() {
  static Collected collected;
  return collected;
}

LONG CALLBACK CollectDebugText(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
  // The parameters: the text's length with its NUL, and its address.
  if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2) {
    const auto* text = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
    Collected& collected = Collection();
    EnterCriticalSection(&collected.lock);
    // "abc" arrives with length 4, so one is taken off to drop the NUL.
    collected.texts.emplace_back(text, record.ExceptionInformation[0] - 1);
    LeaveCriticalSection(&collected.lock);
  }
  // The exception is only observed; the search goes on to the handler that ends it.
  return EXCEPTION_CONTINUE_SEARCH;
}
}  // namespace

DebugOutputCapture::DebugOutputCapture() : handler_(AddVectoredExceptionHandler(TRUE, &CollectDebugText)) {
  Collected& collected = Collection();
  EnterCriticalSection(&collected.lock);
  collected.texts.clear();
  LeaveCriticalSection(&collected.lock);
}

DebugOutputCapture::~DebugOutputCapture() { RemoveVectoredExceptionHandler(handler_); }

std::vector<std::string> DebugOutputCapture::Texts() const {
  Collected& collected = Collection();
  EnterCriticalSection(&collected.lock);
  std::vector<std::string> texts = collected.texts;
  LeaveCriticalSection(&collected.lock);
  return texts;
}

}  // namespace driver
