/*
 * Copies at most MAX_PATH characters; the zero-filled array supplies the terminating NUL.
 */
#include "vcl/FileNameBuffer.h"

#include <algorithm>

TFileNameBuffer::TFileNameBuffer(const AnsiString& fileName) {
  fileName.copy(Text, std::min<size_t>(fileName.size(), MAX_PATH));
}
