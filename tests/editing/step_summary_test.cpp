// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/step_summary.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

TEST(SummaryOfPairEdit, NamesThePairAddedOrDeleted) {
  using Kind = StepSummary::Kind;
  struct Case {
    const char* before;
    const char* after;
    StepSummary expected;
  };
  const Case cases[] = {
      {"banshee, 12,12", "banshee, 12,12, 12,94", {Kind::kPairAdded, "12,94", 0}},
      {"banshee", "banshee, 1,2", {Kind::kPairAdded, "1,2", 0}},
      {"x, 5,6, 5,7", "x, 5,7", {Kind::kPairDeleted, "5,6", 0}},
      // Every whole occurrence goes; the pair is named once.
      {"x, 5,6, 5,7, 5,6", "x, 5,7", {Kind::kPairDeleted, "5,6", 0}},
      {"x, 1,2, 3,4", "x, 1,2", {Kind::kPairDeleted, "3,4", 0}},
      // Named as the line spells it, blanks and all trimmed.
      {"x,  7 ,\t8", "x", {Kind::kPairDeleted, "7,8", 0}},
      // A last row without its second number.
      {"x", "x, 9,", {Kind::kPairAdded, "9,", 0}},
      // The same number of rows says neither.
      {"x, 1,2", "x, 1,3", {}},
      {"x, 1,2", "x, 1,2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    EXPECT_EQ(SummaryOfPairEdit(c.before, c.after), c.expected);
  }
}

}  // namespace
}  // namespace tintwright
