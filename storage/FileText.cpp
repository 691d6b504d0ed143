/*
 * Feeds a stream through AdjustedTextComparison in pieces of up to 64 KiB, so a large file needs
 * only one small buffer.
 */
#include "storage/FileText.h"

#include <algorithm>

#include "rtl/LeadBytes.h"

AnsiString AdjustLineBreaks(AnsiString text) { return AdjustLineBreaks(std::move(text), SystemLeadBytes()); }

FileComparison CompareAdjusted(TFileStream& stream, std::int64_t size, std::string_view text) {
  AdjustedTextComparison comparison(text, SystemLeadBytes());
  char piece[64 * 1024];
  for (std::int64_t left = size; left > 0;) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::int64_t>(left, sizeof piece));
    const DWORD delivered = stream.Read(piece, wanted);
    if (delivered != wanted) return FileComparison::Unknown;
    if (!comparison.Take({piece, delivered})) return FileComparison::Different;
    left -= delivered;
  }
  // Only this call settles a byte still held from the last piece and notices a stream that ends
  // too early.
  return comparison.Matches() ? FileComparison::Same : FileComparison::Different;
}
