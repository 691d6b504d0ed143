// Waiting for a condition of another process: poll it until it holds or a generous upper bound
// has passed. Never wait a fixed time for something that can be observed.
#pragma once
#include <windows.h>

#include <chrono>

namespace driver {

using namespace std::chrono_literals;

// Polls `condition` every few milliseconds; true as soon as it holds, false after `timeout`.
template <class Condition>
bool WaitUntil(Condition&& condition, std::chrono::milliseconds timeout = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    Sleep(10);
  }
}

}  // namespace driver
