#include "rtl/LeadBytes.h"

#include <windows.h>

namespace {

LeadByteTable ReadSystemLeadBytes() {
  LeadByteTable table{};
  CPINFO info{};
  if (!GetCPInfo(CP_ACP, &info)) return table;
  // LeadByte holds inclusive ranges as byte pairs, ended by a pair of zeros.
  for (int range = 0; range + 1 < MAX_LEADBYTES && info.LeadByte[range] != 0; range += 2) {
    for (int byte = info.LeadByte[range]; byte <= info.LeadByte[range + 1]; ++byte) table[byte] = true;
  }
  return table;
}

}  // namespace

// Read on the first call, which may come from another unit's static initialiser.
const LeadByteTable& SystemLeadBytes() {
  static const LeadByteTable systemLeadBytes = ReadSystemLeadBytes();
  return systemLeadBytes;
}
