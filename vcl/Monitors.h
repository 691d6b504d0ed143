// The rectangles of a monitor: of the one that holds a window or a point (the nearest one when
// none does).
#pragma once
#include <windows.h>

inline MONITORINFO MonitorInfoOf(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(monitor, &info);
  return info;
}

inline RECT MonitorRectOf(HWND window) { return MonitorInfoOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)).rcMonitor; }

inline RECT WorkAreaAt(POINT point) { return MonitorInfoOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST)).rcWork; }
