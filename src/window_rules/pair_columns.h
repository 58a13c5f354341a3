// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace tintwright {

// The pair list's columns are 100 wide; a user dragging a column edge stays
// within the limits.
inline constexpr int kPairColumnWidth = 100;
inline constexpr int kMinPairColumnWidth = 20;
inline constexpr int kMaxPairColumnWidth = 200;

// The widths of the pair list's two columns in a viewport `viewport_width`
// pixels wide: 100 each where that fits, else the width shared evenly (the
// second column taking an odd pixel), never below the limit. So a vertical
// scroll bar, which narrows the viewport, never covers the second column,
// and no horizontal one is needed.
std::array<int, 2> PairColumnWidths(int viewport_width);

}  // namespace tintwright
