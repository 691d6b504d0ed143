// Exhausted memory reported as the program's own error.
#pragma once
#include <new>

#include "rtl/SysUtils.h"

// Runs the action; a std::bad_alloc from it becomes EOutOfMemory.
template <typename Action>
auto WithMemoryCheck(Action action) {
  try {
    return action();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory(Messages::OutOfMemory);
  }
}

// A string of `size` NUL bytes.
inline AnsiString TextOfSize(std::size_t size) {
  return WithMemoryCheck([size] { return AnsiString(size, '\0'); });
}
