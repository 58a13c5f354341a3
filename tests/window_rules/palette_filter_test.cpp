// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/palette_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/windows1251.h"

namespace tintwright {
namespace {

std::vector<PaletteRow> Rows(const std::vector<std::string>& comments) {
  std::vector<PaletteRow> rows;
  for (const std::string& comment : comments) {
    rows.push_back({static_cast<int>(rows.size()), 0, Windows1251FromUtf8(comment), true, ""});
  }
  return rows;
}

struct FilterCase {
  std::string typed;  // UTF-8 here; the window hands it over in the code page
  FilteredRows filtered;
};

TEST(FilterPalette, JumpsToANumberAndKeepsRowsWhoseCommentHoldsText) {
  const std::vector<PaletteRow> rows = Rows({"black", "white", "dark blue", "Тёмно-зелёный",
                                             "colour 14", "Ёлка", "Янтарный", "Алый", "заря"});
  const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<FilterCase> cases = {
      {"", {all, std::nullopt}},
      {"  ", {all, std::nullopt}},
      {"2", {all, 2}},
      {" 02 ", {all, 2}},
      {"14", {all, std::nullopt}},  // a number is a colour, not a comment
      {"bl", {{0, 2}, 0}},
      {"BLUE", {{2}, 2}},
      {"тёмно", {{3}, 3}},
      {"ЗЕЛЁН", {{3}, 3}},
      {"ёл", {{5}, 5}},
      // The first and last letters of the alphabet, А and Я, in the other case.
      {"янтар", {{6}, 6}},
      {"ЯНТАР", {{6}, 6}},
      {"алый", {{7}, 7}},
      {"ЗАРЯ", {{8}, 8}},
      {"colour 14", {{4}, 4}},
      {"grey", {{}, std::nullopt}},
  };
  for (const auto& [typed, filtered] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(FilterPalette(rows, Windows1251FromUtf8(typed)), filtered);
  }
}

struct NumberCase {
  std::string typed;
  std::optional<int> row;
};

// The field's text is read as the editor reads a typed colour number.
TEST(RowOfNumber, FindsTheRowOfTheNumberInAField) {
  const std::vector<NumberCase> cases = {
      {"14", 14},
      {" 14", 14},
      {"+7", 7},
      {"$0E", 14},
      {"0", 0},
      {"94", 94},
      {"95", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {"1x", std::nullopt},
  };
  for (const auto& [typed, row] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(RowOfNumber(95, typed), row);
  }
}

}  // namespace
}  // namespace tintwright
