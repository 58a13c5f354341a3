// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/listed_pairs.h"

#include <algorithm>
#include <optional>
#include <string>

#include "document/editor_state.h"
#include "editing/combinations.h"

namespace tintwright {
namespace {

bool ReadsAs(const std::optional<std::string>& text, int number) {
  return text && WholeGameInteger(*text) == number;
}

std::string PairsText(int pairs) {
  return std::to_string(pairs) + (pairs == 1 ? " pair" : " pairs");
}

// The ignored-pairs finding already says that the game reads fewer pairs
// than the editor lists when it stops at its limit or at a word.
bool FewerPairsToldElsewhere(const GameVehicleLine& vehicle, int listed) {
  const int read = PairsRead(vehicle);
  return static_cast<int>(vehicle.numbers.size()) / 2 > read ||
         (!vehicle.stopped_at.empty() && listed > read);
}

}  // namespace

void AddListedPairFinding(std::string_view line, const GameVehicleLine& vehicle,
                          std::vector<Finding>& findings) {
  const int read = PairsRead(vehicle);
  // A line with an odd number of commas fails to list at all, but its pairs
  // are still the fields the user reads and edits.
  const std::vector<CombinationRow> rows = PairRows(line);
  const int listed = static_cast<int>(rows.size());
  for (int d = 0; d < std::min(listed, read); ++d) {
    const CombinationRow& row = rows[d];
    const int first = vehicle.numbers[2 * d];
    const int second = vehicle.numbers[2 * d + 1];
    if (ReadsAs(row.first, first) && ReadsAs(row.second, second)) continue;
    // A row of a line that ends in a comma has no second number to show.
    const std::string taken =
        row.first + (row.second ? "," + *row.second : std::string(" and no second number"));
    findings.push_back({vehicle.line + 1, "the editor takes " + taken + " for pair " +
                                              std::to_string(d + 1) + " here, the game reads " +
                                              std::to_string(first) + "," +
                                              std::to_string(second)});
    return;
  }
  if (listed != read && !FewerPairsToldElsewhere(vehicle, listed)) {
    findings.push_back({vehicle.line + 1, "the editor takes " + PairsText(listed) +
                                              " from this line, the game reads " +
                                              std::to_string(read)});
  }
}

}  // namespace tintwright
