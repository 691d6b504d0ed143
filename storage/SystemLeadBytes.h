// Line-break adjustment with the lead bytes of the system's ANSI code page.
#pragma once
#include "rtl/LeadBytes.h"
#include "storage/LineBreaks.h"

// AdjustLineBreaks with the system's lead bytes.
AnsiString AdjustLineBreaks(AnsiString text);
