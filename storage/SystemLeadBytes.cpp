/*
 * Supplies SystemLeadBytes(), called anew each time, to the two-argument AdjustLineBreaks.
 */
#include "storage/SystemLeadBytes.h"

AnsiString AdjustLineBreaks(AnsiString text) { return AdjustLineBreaks(std::move(text), SystemLeadBytes()); }
