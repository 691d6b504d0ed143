// Buffers whose allocation may exhaust memory.
#pragma once
#include "rtl/SysUtils.h"

// A string of `size` NUL bytes; EOutOfMemory when it does not fit in memory.
inline AnsiString TextOfSize(std::size_t size) {
  return WithMemoryCheck([size] { return AnsiString(size, '\0'); });
}
