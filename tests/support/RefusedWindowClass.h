// A window that the system refuses to create, as it does when it runs out of resources: while
// the object lives, the computer-based-training hook of this thread refuses every window of one
// class, and CreateWindowExA returns nullptr for it.
#pragma once
#include <windows.h>

#include <string>

namespace driver {

// One at a time in a thread.
class RefusedWindowClass {
 public:
  explicit RefusedWindowClass(const std::string& className);
  ~RefusedWindowClass();
  RefusedWindowClass(const RefusedWindowClass&) = delete;
  RefusedWindowClass& operator=(const RefusedWindowClass&) = delete;

  int Refusals() const;  // windows refused so far

 private:
  HHOOK hook_;
};

}  // namespace driver
