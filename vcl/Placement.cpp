/*
 * Pure rectangle arithmetic that makes no system calls, so results depend on the arguments alone.
 */
#include "vcl/Placement.h"

#include <algorithm>

TPoint DesktopCenter(SIZE virtualScreen, SIZE window) {
  return {static_cast<int>(std::max(0L, (virtualScreen.cx - window.cx) / 2)),
          static_cast<int>(std::max(0L, (virtualScreen.cy - window.cy) / 2))};
}

RECT MoveOntoMonitor(const RECT& window, const RECT& fromMonitor, const RECT& toMonitor) {
  const LONG width = window.right - window.left;
  const LONG height = window.bottom - window.top;
  LONG left = toMonitor.left + (window.left - fromMonitor.left);
  LONG top = toMonitor.top + (window.top - fromMonitor.top);
  // A window 600 wide at 1500 on a monitor starting at 0, moved to one spanning 1920 to 3200,
  // would start at 3420; its right edge passes 3200, so it starts at 2600.
  if (left + width > toMonitor.right) left = toMonitor.right - width;
  if (top + height > toMonitor.bottom) top = toMonitor.bottom - height;
  return {left, top, left + width, top + height};
}

TPoint FileDialogPosition(const RECT& monitor, SIZE dialog) {
  const LONG width = monitor.right - monitor.left;
  const LONG height = monitor.bottom - monitor.top;
  // For a monitor 1080 high and a dialog 480 high, 600 / 3 = 200 pixels stay above.
  return {static_cast<int>(monitor.left + (width - dialog.cx) / 2),
          static_cast<int>(monitor.top + (height - dialog.cy) / 3)};
}
