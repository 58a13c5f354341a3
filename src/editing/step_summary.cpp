// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/step_summary.h"

#include <algorithm>
#include <vector>

#include "document/table_reading.h"

namespace tintwright {
namespace {

// Tells from a vehicle line's text before and after an edit which pair was added or deleted: the
// row counts pick the kind, and the first row where the two lists part gives the pair.
std::string PairText(const CombinationRow& row) {
  return row.first + ',' + row.second.value_or("");
}

// The first row of `longer` that `shorter` lacks at the same place.
const CombinationRow& FirstRowMissing(const std::vector<CombinationRow>& longer,
                                      const std::vector<CombinationRow>& shorter) {
  // This form of std::mismatch never checks the end of `longer`, so `longer` must have more rows.
  // Going from 1,2 3,4 5,6 to 1,2 5,6 it stops at 3,4.
  const auto differs = std::mismatch(shorter.begin(), shorter.end(), longer.begin());
  return *differs.second;
}

}  // namespace

StepSummary SummaryOfPairEdit(std::string_view before, std::string_view after) {
  const std::vector<CombinationRow> rows_before = PairRows(before);
  const std::vector<CombinationRow> rows_after = PairRows(after);
  if (rows_after.size() > rows_before.size()) {
    return {StepSummary::Kind::kPairAdded, PairText(FirstRowMissing(rows_after, rows_before)), 0};
  }
  if (rows_after.size() < rows_before.size()) {
    return {StepSummary::Kind::kPairDeleted, PairText(FirstRowMissing(rows_before, rows_after)), 0};
  }
  return {};
}

}  // namespace tintwright
