/*
 * Replaces the global operator new with a malloc that counts down to one failure; the objects
 * share this file-wide state, so a second one would rearm the first.
 */
#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t failingSize = 0;  // 0: no allocation fails
int allocationsToGo = 0;
bool happened = false;

}  // namespace

FailingAllocation::FailingAllocation(std::size_t minimumSize, int ordinal) {
  failingSize = minimumSize;
  allocationsToGo = ordinal;
  happened = false;
}

FailingAllocation::~FailingAllocation() { failingSize = 0; }

bool FailingAllocation::Happened() const { return happened; }

void* operator new(std::size_t size) {
  // Smaller requests leave the count alone: with 1000 and 2, sizes 1200, 50, 3000 fail at 3000.
  if (failingSize != 0 && size >= failingSize && --allocationsToGo == 0) {
    failingSize = 0;
    happened = true;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
