// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/pair_columns.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

TEST(PairColumnWidths, AreAHundredEachOrShareANarrowerViewport) {
  const struct {
    int viewport;
    std::array<int, 2> widths;
  } cases[] = {
      {202, {100, 100}},  // no vertical scroll bar
      {500, {100, 100}},  // only the user widens a column
      {187, {93, 94}},    // narrowed by a vertical scroll bar
      {186, {93, 93}},   {30, {20, 20}}, {0, {20, 20}},
  };
  for (const auto& c : cases) EXPECT_EQ(PairColumnWidths(c.viewport), c.widths) << c.viewport;
}

}  // namespace
}  // namespace tintwright
