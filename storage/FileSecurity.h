// A file's security as the system reports it: owner, group and access list.
#pragma once
#include <windows.h>

#include "rtl/SysUtils.h"

// The self-relative security descriptor of an open file (the handle needs READ_CONTROL);
// "" when the system does not report one.
AnsiString SecurityOf(HANDLE file);
