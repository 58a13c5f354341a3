// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/table_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwright {
namespace {

// Checks the status sentence made from a number of findings and a flag for another game's table.
// Zero findings give a sentence without a count; otherwise the count stands in the text, and the
// flag changes only the sentence before it.
struct SummaryCase {
  std::size_t finding_count;
  bool another_game;
  std::string summary;
};

TEST(StatusSummary, SaysWhetherAndWhereTheGameReadsOtherwise) {
  const std::vector<SummaryCase> cases = {
      {0, false, "Игра читает таблицу так же, как редактор."},
      {1, false, "Игра читает таблицу иначе, чем редактор. Расхождений: 1 (F8 — список)."},
      {3, false, "Игра читает таблицу иначе, чем редактор. Расхождений: 3 (F8 — список)."},
      {104, true, "Похоже, это таблица другой игры. Расхождений: 104 (F8 — список)."},
  };
  for (const auto& [finding_count, another_game, summary] : cases) {
    // The counts differ from case to case, so the count alone tells which one failed.
    SCOPED_TRACE(finding_count);
    EXPECT_EQ(StatusSummary(finding_count, another_game), summary);
  }
}

}  // namespace
}  // namespace tintwright
