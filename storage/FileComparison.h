// Whether a file holds a given text once its line breaks are adjusted. The file is read in
// pieces, so the comparison makes no second copy of the text.
#pragma once
#include <cstdint>
#include <string_view>

#include "storage/FileStream.h"

enum class FileComparison { Same, Different, Unknown };

// Reads `size` bytes from the stream's position, piece by piece, and compares their adjusted form
// (lead bytes of the system's code page) with `text`; stops at the first difference. Unknown when
// a read delivers fewer bytes than asked.
FileComparison CompareAdjusted(TFileStream& stream, std::int64_t size, std::string_view text);
