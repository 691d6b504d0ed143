// The notes the load benchmark writes to its files: sentences in short lines, or in paragraphs
// of about 4,000 bytes without a line break, which the memo has to wrap word by word.
#pragma once
#include <cstddef>

#include "rtl/SysUtils.h"

enum class NotesLayout { Lines, Paragraphs };

// Text of exactly `size` bytes; every line or paragraph ends in LF only, so that a load adjusts
// the line breaks.
AnsiString NotesOfSize(NotesLayout layout, std::size_t size);

const char* Describe(NotesLayout layout);
