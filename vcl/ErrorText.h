// The texts of the error box and of the start-up error box.
#pragma once
#include "rtl/SysUtils.h"

// The message with a full stop added when its last character's code is above that of the full stop.
AnsiString ErrorBoxText(const AnsiString& message);

// "Exception <class> in Modul <module> bei <address>." LF "<message>", with a full stop added
// unless the message is empty or already ends with one.
AnsiString StartupErrorText(const AnsiString& className, const AnsiString& moduleName, const void* address,
                            const AnsiString& message);
