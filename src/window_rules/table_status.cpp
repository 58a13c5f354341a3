// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/table_status.h"

#include <string>

namespace tintwright {

// Builds the status text from a count and a flag. A zero count is tested first, so another_game
// changes the wording only when there are findings to count.
std::string StatusSummary(std::size_t finding_count, bool another_game) {
  if (finding_count == 0) return "Игра читает таблицу так же, как редактор.";
  const std::string count = "Расхождений: " + std::to_string(finding_count) + " (F8 — список).";
  if (another_game) return "Похоже, это таблица другой игры. " + count;
  return "Игра читает таблицу иначе, чем редактор. " + count;
}

}  // namespace tintwright
