// Window placement arithmetic: desktop centring and following a monitor.
#pragma once
#include <windows.h>

#include "vcl/Classes.h"

// Left and top of a window centred on the virtual screen, counted from the primary monitor's
// origin; integer division toward zero, a negative result made 0.
TPoint DesktopCenter(SIZE virtualScreen, SIZE window);

// The window moved from one monitor onto another at the same distance from the left and top
// edges, pushed back inside the target's right and bottom edges. The size stays.
RECT MoveOntoMonitor(const RECT& window, const RECT& fromMonitor, const RECT& toMonitor);

// Left and top of a file dialog on a monitor: centred across it, with a third of the free height
// above it, over the monitor's whole rectangle; integer division toward zero.
TPoint FileDialogPosition(const RECT& monitor, SIZE dialog);
