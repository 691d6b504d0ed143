// The lead bytes of the system's ANSI code page, and line-break adjustment with them.
#pragma once
#include "storage/LineBreaks.h"

// Read from GetCPInfo(CP_ACP) once; no byte is a lead byte on a single-byte code page.
const LeadByteTable& SystemLeadBytes();

// AdjustLineBreaks with the system's lead bytes.
AnsiString AdjustLineBreaks(AnsiString text);
