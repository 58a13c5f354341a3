// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/table_reading.h"

#include "document/fields.h"

namespace tintwright {

bool IsVehicle(int chosen_vehicle) {
  return chosen_vehicle >= 0 && chosen_vehicle < static_cast<int>(VehicleTable.size());
}

// Fields count from 0 after the first comma, so "x,1,2,3," has four commas and gives the rows (1,
// 2) and (3, empty). A line without commas gives no rows.
std::vector<CombinationRow> PairRows(std::string_view line) {
  const LineFields fields(line);
  const int commas = static_cast<int>(fields.CommaCount());
  std::vector<CombinationRow> rows;
  for (int d = 1; d <= commas / 2; ++d) {
    CombinationRow& row = rows.emplace_back();
    row.first = fields.Field(2 * d - 2);
    const bool second_missing = 2 * d == commas && line.ends_with(',');
    if (second_missing) break;
    row.second = fields.Field(2 * d - 1);
  }
  return rows;
}

// Zero commas also count as even, so a line without commas passes here although PairRows finds
// nothing in it.
bool ListsPairs(std::string_view line) { return CountChar(line, ',') % 2 == 0; }

}  // namespace tintwright
