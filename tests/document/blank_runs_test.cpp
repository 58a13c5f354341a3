// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/blank_runs.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

TEST(CollapseDoubleBlanks, HalvesRunsOnEveryLineButTheFirst) {
  auto document = LineDocument::FromText("a    b\r\na    b\r\n   \r\nx\t\t  y \r\n");
  CollapseDoubleBlanks(document);
  EXPECT_EQ(document.Text(), "a    b\r\na  b\r\n  \r\nx\t\t y \r\n");
  // One pass only halves, so a second shortens again: four blanks went to two, now one.
  CollapseDoubleBlanks(document);
  EXPECT_EQ(document.Text(), "a    b\r\na b\r\n \r\nx\t\t y \r\n");
}

TEST(CollapseDoubleBlanks, RunOfKBlanksKeepsHalfRoundedUp) {
  for (int k = 0; k <= 9; ++k) {
    auto document = LineDocument::FromText("header\r\n<" + std::string(k, ' ') + ">");
    CollapseDoubleBlanks(document);
    // Integer division rounds up here: 5 blanks keep 3, 4 keep 2.
    EXPECT_EQ(document.GetLine(1), "<" + std::string((k + 1) / 2, ' ') + ">") << k;
  }
}

}  // namespace
}  // namespace tintwright
