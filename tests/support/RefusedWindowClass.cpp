/*
 * Keeps the refused class and the count in a thread-local record, because a hook procedure is
 * given no context pointer of its own. The constructor fills the record, the hook compares and
 * counts, and the destructor removes the hook before it clears the record.
 */
#include "tests/support/RefusedWindowClass.h"

namespace driver {

namespace {
struct Refusal {
  std::string className;
  int count = 0;
};

Refusal& CurrentRefusal() {
  static thread_local Refusal refusal;
  return refusal;
}

LRESULT CALLBACK RefuseCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    // The window exists already, with its class, when the hook is asked.
    char name[256] = {};
    GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
    Refusal& refusal = CurrentRefusal();
    if (lstrcmpiA(name, refusal.className.c_str()) == 0) {
      ++refusal.count;
      // A nonzero result makes the system destroy the new window and CreateWindowExA return null.
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

RefusedWindowClass::RefusedWindowClass(const std::string& className)
    : hook_(SetWindowsHookExA(WH_CBT, &RefuseCreation, nullptr, GetCurrentThreadId())) {
  CurrentRefusal() = {className, 0};
}

RefusedWindowClass::~RefusedWindowClass() {
  UnhookWindowsHookEx(hook_);
  CurrentRefusal() = {};
}

int RefusedWindowClass::Refusals() const { return CurrentRefusal().count; }

}  // namespace driver
