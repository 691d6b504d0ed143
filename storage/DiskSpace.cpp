/*
 * Compares the caller's free bytes with a need rounded up to blocks: 1 byte asks for 4096 + 4096 =
 * 8192.
 */
#include "storage/DiskSpace.h"

#include <windows.h>

bool HasRoomFor(const AnsiString& folder, std::uint64_t bytes) {
  constexpr std::uint64_t Block = 4096;
  ULARGE_INTEGER available{};
  if (!GetDiskFreeSpaceExA(folder.empty() ? nullptr : folder.c_str(), &available, nullptr, nullptr)) return false;
  return available.QuadPart >= (bytes + Block - 1) / Block * Block + Block;
}
