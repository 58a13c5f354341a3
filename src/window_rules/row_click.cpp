// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/row_click.h"

#include "document/editor_error.h"
#include "document/fields.h"
#include "window_rules/previews.h"

namespace tintwright {

// Copies the focused row's trimmed fields into state, then has PaletteColorOf look up each one for
// the view. The pair is stored before either lookup can throw, and the view gets the numbers last.
void ClickCombinationRow(EditorState& state, bool any_selected, std::optional<int> focused_row,
                         RowClickView& view) {
  if (!any_selected || !focused_row) return;
  if (*focused_row < 0 || static_cast<std::size_t>(*focused_row) >= state.Rows.size()) return;
  const CombinationRow& row = state.Rows[static_cast<std::size_t>(*focused_row)];

  state.PickedFirst = TrimField(row.first);
  if (!row.second) throw ListIndexOutOfBounds(0);
  state.PickedSecond = TrimField(*row.second);

  // A number outside the palette makes no call here. With "1" and "x", the first colour may be
  // shown before the second lookup throws.
  if (const auto color = PaletteColorOf(state, state.PickedFirst)) view.ShowFirstColor(*color);
  if (const auto color = PaletteColorOf(state, state.PickedSecond)) view.ShowSecondColor(*color);
  view.ShowPickedNumbers(state.PickedFirst, state.PickedSecond);
}

}  // namespace tintwright
