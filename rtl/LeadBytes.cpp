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

// Settled while the program starts, before any file is read.
const LeadByteTable systemLeadBytes = ReadSystemLeadBytes();

}  // namespace

const LeadByteTable& SystemLeadBytes() { return systemLeadBytes; }
