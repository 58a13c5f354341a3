// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/listed_pairs.h"

#include <algorithm>
#include <optional>
#include <string>

#include "document/editor_state.h"
#include "document/table_reading.h"

namespace tintwright {
namespace {

bool ReadsAs(const std::optional<std::string>& text, int number) {
  return text && WholeGameInteger(*text) == number;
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
    findings.push_back(
        {vehicle.line + 1, found::PairTakenOtherwise{d + 1, row.first, row.second, first, second}});
    return;
  }
  if (listed != read && !FewerPairsToldElsewhere(vehicle, listed)) {
    findings.push_back({vehicle.line + 1, found::PairCountOtherwise{listed, read}});
  }
}

}  // namespace tintwright
