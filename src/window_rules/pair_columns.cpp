// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/pair_columns.h"

#include <algorithm>

namespace tintwright {

// Splits a width into two column widths, each clamped to the limits.
std::array<int, 2> PairColumnWidths(int viewport_width) {
  const auto limited = [](int width) {
    return std::clamp(width, kMinPairColumnWidth, kPairColumnWidth);
  };
  // 151 gives 75 and 76; 300 gives 100 and 100.
  const int first = limited(viewport_width / 2);
  return {first, limited(viewport_width - first)};
}

}  // namespace tintwright
