// Which bytes open a two-byte character in an ANSI code page.
// No Windows headers: the host build of the line-break adjustment uses it too.
#pragma once
#include <array>

// True for each byte value that opens a two-byte character in the ANSI code page.
using LeadByteTable = std::array<bool, 256>;
inline constexpr LeadByteTable NoLeadBytes{};

// The lead bytes of the system's ANSI code page, read from GetCPInfo(CP_ACP) once; no byte is a
// lead byte on a single-byte code page.
const LeadByteTable& SystemLeadBytes();
