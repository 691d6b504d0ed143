// Line-break adjustment of ANSI text: every line break becomes CR LF.
// No Windows headers (x86-64 with SSE2 only): the host build fuzzes and benchmarks it too.
#pragma once
#include "rtl/LeadBytes.h"
#include "rtl/SysUtils.h"

// Returns the text with CR LF kept, a lone CR or lone LF turned into CR LF, and every other byte
// (NUL included) kept. A lead byte and the byte after it stay together unexamined. When nothing
// needs to change, the given string itself is returned: pass it with std::move to avoid a copy.
AnsiString AdjustLineBreaks(AnsiString text, const LeadByteTable& leadBytes);
