// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/ignored_rows.h"

#include <string_view>

#include "document/windows1251.h"

namespace tintwright {
namespace {

constexpr std::string_view kIgnored = "Игра не читает эту комбинацию: ";

std::string Hint(std::string_view reason) {
  std::string hint(kIgnored);
  hint += reason;
  return hint;
}

// The game stops at the first word that is no number; once it has all the
// numbers it takes, a word after them changes nothing.
std::string WhyIgnored(const std::optional<GameVehicleLine>& vehicle, std::size_t row) {
  if (!vehicle) return Hint("в этой строке она не находит машины.");
  const bool stopped_early =
      !vehicle->stopped_at.empty() && vehicle->numbers.size() < std::size_t{MaxNumbersPerVehicle};
  if (stopped_early) {
    return Hint("она перестает читать строку на слове «" +
                Utf8FromWindows1251(vehicle->stopped_at) + "», которое не число.");
  }
  if (row >= std::size_t{MaxNumbersPerVehicle / 2}) {
    return Hint("она берет у машины не больше 8 пар.");
  }
  return Hint("в строке нет второго числа этой пары.");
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
