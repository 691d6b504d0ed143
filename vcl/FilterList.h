// A file dialog's filter text in the form the platform takes it.
#pragma once
#include "rtl/SysUtils.h"

// Each '|' a NUL, and a second NUL at the end.
AnsiString FilterList(const AnsiString& filter);
