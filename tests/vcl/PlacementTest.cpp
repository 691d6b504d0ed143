/*
 * Pins the placement arithmetic on plain sizes and rectangles, so no real monitors are needed. One
 * table covers centring on a desktop, the other carrying a window from one monitor to another.
 */
#include <gtest/gtest.h>

#include "vcl/Placement.h"

// Half the difference on each axis: (1280 - 734) / 2 = 273, and 649 / 2 drops to 324. A height of
// 300 against 375 would give a negative top, so 0 is expected.
TEST(DesktopCenter, CentresOnTheVirtualScreenRoundingTowardZeroAndNeverNegative) {
  const struct {
    SIZE screen, window;
    int left, top;
  } cases[] = {
      {{1280, 1024}, {734, 375}, 273, 324},
      {{1280, 1024}, {196, 89}, 542, 467},
      {{1920, 1080}, {735, 376}, 592, 352},  // odd remainders are dropped
      {{2560, 1024}, {734, 375}, 913, 324},  // two monitors side by side
      {{640, 300}, {734, 375}, 0, 0},        // a desktop smaller than the window
      {{734, 375}, {734, 375}, 0, 0},
  };
  for (const auto& c : cases) {
    const TPoint at = DesktopCenter(c.screen, c.window);
    EXPECT_EQ(at.X, c.left) << c.screen.cx << "x" << c.screen.cy;
    EXPECT_EQ(at.Y, c.top) << c.screen.cx << "x" << c.screen.cy;
  }
}

TEST(MoveOntoMonitor, KeepsTheDistanceToLeftAndTopAndStaysInsideRightAndBottom) {
  const RECT primary{0, 0, 1280, 1024};
  const RECT right{1280, 0, 2560, 1024};
  // Monitors left of or above the primary have negative coordinates; a distance of 100 gives -1024
  // + 100 = -924.
  const RECT leftAbove{-1024, -768, 0, 0};
  const RECT small{1280, 0, 1680, 300};
  // In the fourth case left 1200 becomes 2480 and the right edge 2676, 116 past 2560, so left
  // drops to 2364; the size stays 196 by 89.
  const struct {
    RECT window, from, to, expected;
  } cases[] = {
      {{100, 200, 296, 289}, primary, right, {1380, 200, 1576, 289}},
      {{1380, 200, 1576, 289}, right, primary, {100, 200, 296, 289}},
      {{100, 200, 296, 289}, primary, leftAbove, {-924, -568, -728, -479}},
      {{1200, 1000, 1396, 1089}, primary, right, {2364, 935, 2560, 1024}},  // pushed back inside
      {{300, 250, 496, 339}, primary, small, {1484, 211, 1680, 300}},
  };
  for (const auto& c : cases) {
    const RECT moved = MoveOntoMonitor(c.window, c.from, c.to);
    EXPECT_EQ(moved.left, c.expected.left);
    EXPECT_EQ(moved.top, c.expected.top);
    EXPECT_EQ(moved.right, c.expected.right);
    EXPECT_EQ(moved.bottom, c.expected.bottom);
  }
}
