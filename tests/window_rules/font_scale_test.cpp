// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/font_scale.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

TEST(LayoutPointSize, KeepsTheFontsPixelsOfA96DpiScreen) {
  const struct {
    double points;
    double logical_dpi;
    double layout_points;
  } cases[] = {
      {8, 96, 8},    {10, 96, 10},         // unchanged where the layout was drawn
      {8, 120, 6.4}, {10, 144, 20.0 / 3},  // a density Qt left to the widgets
      {8, 192, 4},   {8, 72, 32.0 / 3},    // a scale rounded up leaves less than 96
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(LayoutPointSize(c.points, c.logical_dpi), c.layout_points)
        << c.points << " at " << c.logical_dpi;
    EXPECT_DOUBLE_EQ(LayoutPointSize(c.points, c.logical_dpi) * c.logical_dpi / 72,
                     c.points * 96 / 72);
  }
}

}  // namespace
}  // namespace tintwright
