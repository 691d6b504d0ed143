// The rectangles of a monitor.
#pragma once
#include <windows.h>

inline MONITORINFO MonitorInfoOf(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(monitor, &info);
  return info;
}
