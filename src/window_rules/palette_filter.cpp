// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/palette_filter.h"

#include <algorithm>
#include <numeric>

#include "document/ascii.h"
#include "document/fields.h"
#include "document/integer_text.h"

namespace tintwright {
namespace {

// Windows-1251 capitals: Latin A-Z, Cyrillic А-Я at C0-DF and Ё at A8.
char FoldCase(char c) {
  // Taken as unsigned because the ranges lie above 0x7F, where a signed char is negative. For
  // example, 0xC0 becomes 0xE0.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0xC0 && byte <= 0xDF) return static_cast<char>(byte + 0x20);
  if (byte == 0xA8) return static_cast<char>(0xB8);
  return FoldAsciiCase(c);
}

bool HoldsIgnoringCase(std::string_view text, std::string_view part) {
  // The search returns an empty range when it finds nothing, and also for an empty part, which the
  // caller rules out beforehand.
  return !std::ranges::search(text, part, [](char a, char b) {
            return FoldCase(a) == FoldCase(b);
          }).empty();
}

}  // namespace

FilteredRows FilterPalette(std::span<const PaletteRow> rows, std::string_view typed) {
  const std::string wanted = TrimField(typed);
  FilteredRows filtered;
  // all_of holds for an empty text, hence the separate test. A sign is no digit, so "-5" is
  // searched for in the comments.
  const bool number = !wanted.empty() && std::ranges::all_of(wanted, IsDecimalDigit);
  if (wanted.empty() || number) {
    filtered.shown.resize(rows.size());
    std::iota(filtered.shown.begin(), filtered.shown.end(), 0);
    // With 10 rows, "12" still shows them all but leaves no current row.
    if (number) filtered.current = RowOfNumber(rows.size(), wanted);
    return filtered;
  }
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (HoldsIgnoringCase(rows[row].comment, wanted))
      filtered.shown.push_back(static_cast<int>(row));
  }
  // Without a match both the list and the current row stay empty.
  if (!filtered.shown.empty()) filtered.current = filtered.shown.front();
  return filtered;
}

std::optional<int> RowOfNumber(std::size_t row_count, const std::string& typed) {
  if (!IsInteger(typed)) return std::nullopt;
  const std::int32_t number = IntegerText(typed);
  // Rows count from 0, so the number equal to row_count is already outside.
  if (number < 0 || static_cast<std::size_t>(number) >= row_count) return std::nullopt;
  return number;
}

}  // namespace tintwright
