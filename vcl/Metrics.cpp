/*
 * Reads screen density and system metrics, preferring user32's per-density functions. They are
 * looked up by name at run time, so the program also starts where they do not exist, and each
 * caller falls back to the screen-wide query.
 */
#include "vcl/Metrics.h"

namespace {
// A function of user32.dll that older versions of Windows lack: nullptr there.
template <class Function>
Function OptionalUser32Function(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}
}  // namespace

UINT ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : DesignDpi;
}

UINT DpiOf(HWND window) {
  static const auto dpiForWindow = OptionalUser32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  const UINT dpi = dpiForWindow ? dpiForWindow(window) : 0;
  // GetDpiForWindow gives 0 for an invalid window, which is treated like a missing function.
  return dpi ? dpi : ScreenDpi();
}

NONCLIENTMETRICSW NonClientMetricsAt(UINT dpi) {
  static const auto parametersForDpi =
      OptionalUser32Function<BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT)>("SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!parametersForDpi || !parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
    // This call takes no density, so the result then does not depend on `dpi`.
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  }
  return metrics;
}
