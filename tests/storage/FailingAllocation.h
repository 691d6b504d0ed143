// Exhausted memory on demand: this test program's global operator new fails one chosen later
// allocation, the only way to run out of memory at an exact step.
#pragma once
#include <cstddef>

class FailingAllocation {
 public:
  // The `ordinal`-th allocation from now on (1: the next) of at least `minimumSize` bytes throws
  // std::bad_alloc; smaller ones and all others succeed.
  FailingAllocation(std::size_t minimumSize, int ordinal);
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
  ~FailingAllocation();

  // Whether the chosen allocation was attempted (and failed).
  bool Happened() const;
};
