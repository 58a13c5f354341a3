// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tintwright {

// 0x00BBGGRR: red in the lowest byte, the form the colour swatches take.
using Color = std::uint32_t;

// The colour of three component values, each taken as its low 8 bits
// (300 gives 44, -1 gives 255): the one writing of the form above.
constexpr Color MakeColor(std::int32_t red, std::int32_t green, std::int32_t blue) {
  const auto low_byte = [](std::int32_t value) { return static_cast<Color>(value) & 0xFFu; };
  return low_byte(red) | low_byte(green) << 8 | low_byte(blue) << 16;
}

// The three components of a colour, each 0 to 255: the one reading of the
// form above, for every view that shows or names a colour.
constexpr int RedOf(Color color) { return static_cast<int>(color & 0xFFu); }
constexpr int GreenOf(Color color) { return static_cast<int>((color >> 8) & 0xFFu); }
constexpr int BlueOf(Color color) { return static_cast<int>((color >> 16) & 0xFFu); }

}  // namespace tintwright
