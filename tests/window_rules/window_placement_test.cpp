// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tintwright {

// Checks where a second window goes next to the main one, first against exact rectangles and then
// by sweeping the main window across a screen. Both tests require the result to lie on the screen;
// the sweep also requires the least size and no overlap. This printer makes failed comparisons
// readable, and it stays outside the unnamed namespace because GoogleTest finds it through the
// namespace of its argument.
void PrintTo(const ScreenRect& r, std::ostream* out) {
  *out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace {

// Shared borders count as inside: a window at 828 that is 452 wide ends exactly at 1280.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Strict comparisons let windows touch: one starting at 893 does not overlap a main window that
// ends there (265 + 628).
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The main window where the editor opens it (265, 141, 628 × 464 with its
// frame) and elsewhere, on common screens; the palette window wants
// 900 × 480 and can do with 420 × 240.
TEST(PlaceBeside, PutsTheWindowOnTheScreenBesideTheMainOneWhereThereIsRoom) {
  constexpr ScreenSize kWanted{900, 480};
  constexpr ScreenSize kLeast{420, 240};
  // In the 1280 x 996 case the right has 1280 - 893 = 387 and the left 265, both under 420, so the
  // window goes below with 996 - 605 = 391 of height. In the right-edge case there is room below
  // too, yet the left is expected: the sides come first.
  const struct {
    const char* name;
    ScreenRect screen;
    ScreenRect main;
    ScreenRect placed;
  } cases[] = {
      {"1920 x 1080: right of it, at its top",
       {0, 0, 1920, 1080},
       {265, 141, 628, 464},
       {893, 141, 900, 480}},
      {"1280 x 1024 less a panel: too narrow beside, so below, shrunk to the room",
       {0, 0, 1280, 996},
       {265, 141, 628, 464},
       {265, 605, 900, 391}},
      {"1280 x 1024, the main window moved left: right of it, shrunk to the room",
       {0, 0, 1280, 996},
       {200, 141, 628, 464},
       {828, 141, 452, 480}},
      {"main window at the right edge: left of it",
       {0, 0, 1920, 1080},
       {1200, 100, 628, 464},
       {300, 100, 900, 480}},
      {"main window low: kept on the screen's bottom",
       {0, 0, 1920, 1080},
       {1000, 900, 628, 464},
       {100, 600, 900, 480}},
      {"1024 x 768: no side has room, the corner far from its middle",
       {0, 0, 1024, 768},
       {265, 141, 628, 464},
       {0, 288, 900, 480}},
      {"800 x 600: the same, at most the screen's size",
       {0, 0, 800, 600},
       {265, 141, 628, 464},
       {0, 0, 800, 480}},
      {"a second screen to the right",
       {1920, 0, 1280, 1024},
       {2100, 40, 628, 464},
       {2728, 40, 472, 480}},
      {"main window partly off the screen",
       {0, 0, 1280, 1024},
       {-300, 500, 628, 464},
       {328, 500, 900, 480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenRect placed = PlaceBeside(c.screen, c.main, kWanted, kLeast);
    EXPECT_EQ(placed, c.placed);
    EXPECT_TRUE(Inside(placed, c.screen));
  }
}

// Wherever it can, the window covers none of the main window.
TEST(PlaceBeside, CoversTheMainWindowOnlyWhereNoSideHasRoom) {
  const ScreenRect screen{0, 0, 1280, 1024};
  // Each x leaves the least width of 300 at one side: up to 300 the right has 652 - x, and from
  // 300 on the left has x. That is why an overlap is wrong at every position here.
  for (int x = -200; x <= 1100; x += 100) {
    for (int y = -100; y <= 900; y += 100) {
      const ScreenRect main{x, y, 628, 464};
      const ScreenRect placed = PlaceBeside(screen, main, {760, 420}, {300, 200});
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      EXPECT_TRUE(Inside(placed, screen));
      EXPECT_GE(placed.width, 300);
      EXPECT_GE(placed.height, 200);
      EXPECT_FALSE(Overlap(placed, main));
    }
  }
}

}  // namespace
}  // namespace tintwright
