#include "vcl/MouseMove.h"

bool TakeReleaseEndingMove(WPARAM sysCommand) {
  if ((sysCommand & 0xFFF0) != SC_MOVE || (sysCommand & 0x000F) != HTCAPTION) return false;
  const DWORD pressedAt = GetMessagePos();  // the press being handled
  MSG release;
  // Peeking also reads what the display has delivered in the meantime.
  if (!PeekMessageA(&release, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE)) return false;
  if (static_cast<DWORD>(MAKELONG(release.pt.x, release.pt.y)) != pressedAt) return false;
  PeekMessageA(&release, release.hwnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE);
  return true;
}
