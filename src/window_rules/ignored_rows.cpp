// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/ignored_rows.h"

#include <string>
#include <string_view>

#include "document/windows1251.h"

namespace tintwright {
namespace {

constexpr std::string_view kIgnored = "Игра не читает эту комбинацию, так как ";

std::string Hint(std::string_view reason) {
  std::string hint(kIgnored);
  hint += reason;
  return hint;
}

// The game stops at the first word that is no number; once it has all the
// numbers it takes, a word after them changes nothing.
std::string WhyIgnored(const std::optional<GameVehicleLine>& vehicle, std::size_t row) {
  if (!vehicle) return Hint("не находит в этой строке машины.");
  const bool stopped_early =
      !vehicle->stopped_at.empty() && vehicle->numbers.size() < std::size_t{MaxNumbersPerVehicle};
  if (stopped_early) {
    return Hint("перестаёт читать строку на слове «" + Utf8FromWindows1251(vehicle->stopped_at) +
                "»: это не число.");
  }
  if (row >= std::size_t{MaxNumbersPerVehicle / 2}) {
    return Hint("берёт у машины не больше " + std::to_string(MaxNumbersPerVehicle / 2) +
                " комбинаций.");
  }
  return Hint("в строке нет второго числа этой комбинации.");
}

}  // namespace

std::vector<RowReading> ReadingOfRows(std::size_t row_count,
                                      const std::optional<GameVehicleLine>& vehicle) {
  const std::size_t read = vehicle ? static_cast<std::size_t>(PairsRead(*vehicle)) : 0;
  std::vector<RowReading> rows(row_count);
  for (std::size_t row = read; row < row_count; ++row) rows[row] = {true, WhyIgnored(vehicle, row)};
  return rows;
}

}  // namespace tintwright
