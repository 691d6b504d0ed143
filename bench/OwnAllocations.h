// The bytes that the benchmark's own code holds through operator new, which this file replaces
// for the whole executable: the program's strings count, the edit control's memory inside the
// system does not.
#pragma once
#include <cstddef>

namespace OwnAllocations {
// The most held at once since the last ResetPeak, beyond what was held at that moment.
std::size_t PeakSinceReset();
void ResetPeak();
}  // namespace OwnAllocations
