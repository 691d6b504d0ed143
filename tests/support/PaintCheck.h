// Checks that a window is painted on the X screen: its client area shows its background colour
// and some of its ink (text, lines), as the program draws them, within a moment of showing.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProgramWindows.h"
#include "tests/support/Wait.h"
#include "tests/support/XScreen.h"

namespace driver {

inline RECT ClientRectOnScreen(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

// The part of the window's client area that lies on the screen: at a high density a window can
// be wider than the screen.
inline RECT VisibleClientArea(HWND window) {
  const RECT client = ClientRectOnScreen(window);
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const RECT screen{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  RECT visible{};
  IntersectRect(&visible, &client, &screen);
  return visible;
}

// `minBackground` is the least share of the client area's visible part in `background`; `ink`
// must show too, unless it is CLR_INVALID (an area of one colour).
inline ::testing::AssertionResult PaintedOnScreen(HWND window, COLORREF background, double minBackground,
                                                  COLORREF ink = CLR_INVALID) {
  const RECT area = VisibleClientArea(window);
  double backgroundShare = 0, inkShare = 0, blackShare = -1;
  const bool painted = WaitUntil(
      [&] {
        const auto pixels = ReadXScreen(area);
        if (!pixels) return false;
        backgroundShare = pixels->ShareOf(background);
        blackShare = pixels->ShareOf(RGB(0, 0, 0));
        inkShare = ink == CLR_INVALID ? 1 : pixels->ShareOf(ink);
        return backgroundShare >= minBackground && inkShare > 0;
      },
      5s);
  if (painted) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ClassName(window) << " \"" << Caption(window)
                                       << "\" on the X screen: background share " << backgroundShare
                                       << ", ink share " << inkShare << ", black share "
                                       << blackShare;
}

}  // namespace driver
