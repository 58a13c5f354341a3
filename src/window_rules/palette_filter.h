// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "window_rules/palette_rows.h"

namespace tintwright {

// The rows the palette window shows for what is typed above them, as
// indices into the rows, and the row to put the cursor on.
struct FilteredRows {
  std::vector<int> shown;
  std::optional<int> current;

  friend bool operator==(const FilteredRows&, const FilteredRows&) = default;
};

// A number jumps to its colour among all rows; any other text keeps the rows
// whose comment holds it, without regard to case (Latin and Cyrillic, in
// the document's code page), the cursor on the first of them. Blanks around
// it count for nothing.
FilteredRows FilterPalette(std::span<const PaletteRow> rows, std::string_view typed);

// The row of the colour a number field names, as the palette window opens
// on it: the field's text read as the editor reads typed numbers, if it is
// one of the rows.
std::optional<int> RowOfNumber(std::size_t row_count, const std::string& typed);

}  // namespace tintwright
