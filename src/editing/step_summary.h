// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tintwright {

// What one step of the edit history did, as the user would name it, read
// from what the step records: the undo and redo commands are worded after it.
struct StepSummary {
  enum class Kind {
    kPairAdded,
    kPairDeleted,
    kColorAdded,
    kColorDeleted,
    kBlanksHalved,  // a colour command that stopped after the blank-run pass
    kOther,         // anything else a failed command left
  };
  Kind kind = Kind::kOther;
  std::string pair;  // for a pair edit: "12,94", as the line spells it, or empty when unclear
  int color = 0;     // for a colour edit: its number

  friend bool operator==(const StepSummary&, const StepSummary&) = default;
};

// A vehicle line rewritten by a pair edit, before and after: an append adds
// rows at the end, a delete removes every row of one pair. Equal row counts
// say neither.
StepSummary SummaryOfPairEdit(std::string_view before, std::string_view after);

}  // namespace tintwright
