// What this process writes to the debugger's output, read as a debugger reads it:
// OutputDebugStringA raises the exception DBG_PRINTEXCEPTION_C with the text, and a vectored
// exception handler sees it before any other handler. Works without a debugger, on Windows and
// under Wine alike.
#pragma once
#include <string>
#include <vector>

namespace driver {

// Collects the texts written while it lives; one at a time in a process.
class DebugOutputCapture {
 public:
  DebugOutputCapture();
  ~DebugOutputCapture();
  DebugOutputCapture(const DebugOutputCapture&) = delete;
  DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

  // Each OutputDebugStringA call's text, in order.
  std::vector<std::string> Texts() const;

 private:
  void* handler_;
};

}  // namespace driver
