// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "checks/game_reading.h"

namespace tintwright {

// Whether the game reads one row of the combination list, and if not, the
// row's tooltip saying why, in UTF-8.
struct RowReading {
  bool ignored = false;
  std::string hint;

  friend bool operator==(const RowReading&, const RowReading&) = default;
};

// For each of the rows listed for a line, given the vehicle the game reads
// from that line (none when it reads none there): the game takes the pairs
// from the start of the line, so the rows past the last pair it takes are
// the ones it ignores.
std::vector<RowReading> ReadingOfRows(std::size_t row_count,
                                      const std::optional<GameVehicleLine>& vehicle);

}  // namespace tintwright
