// A file's bytes as the memo's text: the line-break adjustment with the lead bytes of the
// system's ANSI code page, made whole or compared with a text piece by piece.
#pragma once
#include <cstdint>
#include <string_view>

#include "storage/FileStream.h"
#include "storage/LineBreaks.h"

// AdjustLineBreaks with the system's lead bytes.
AnsiString AdjustLineBreaks(AnsiString text);

enum class FileComparison { Same, Different, Unknown };

// Reads `size` bytes from the stream's position, piece by piece, and compares their adjusted form
// with `text`; stops at the first difference, so no second copy of the text is made. Unknown
// when a read delivers fewer bytes than asked; EReadError when one fails.
FileComparison CompareAdjusted(TFileStream& stream, std::int64_t size, std::string_view text);
