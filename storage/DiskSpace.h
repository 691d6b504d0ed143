// Whether a disk has room for more bytes, as far as the system reports its free space.
#pragma once
#include <cstdint>

#include "rtl/SysUtils.h"

// True when the disk of the folder ("" for the current one) has room for a file of `bytes`,
// counted in whole 4 KiB blocks and one block more; false when the system does not tell.
bool HasRoomFor(const AnsiString& folder, std::uint64_t bytes);
