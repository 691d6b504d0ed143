/*
 * Replaces the global operator new and delete to keep a running total of the bytes held and its
 * peak, which a reset brings down to the current total.
 */
#include "bench/OwnAllocations.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
// The benchmark allocates from one thread only.
std::size_t held = 0;
std::size_t heldAtReset = 0;
std::size_t peak = 0;
}  // namespace

void* operator new(std::size_t size) {
  // Even a request for zero bytes must return a non-null pointer.
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  held += _msize(block);
  if (held > peak) peak = held;
  return block;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  held -= _msize(block);
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

std::size_t OwnAllocations::PeakSinceReset() { return peak - heldAtReset; }

void OwnAllocations::ResetPeak() { peak = heldAtReset = held; }
