/*
 * Carries a click on a combination row into the state and then the view. The row's trimmed fields
 * become the picked pair, whose colours are looked up in the palette and shown before the numbers.
 */
#include "ui/row_click.h"

#include "document/editor_error.h"
#include "document/fields.h"
#include "document/integer_text.h"

namespace tintwright {
namespace {

std::optional<Color> PaletteColorOf(const EditorState& state, const std::string& number) {
  const std::int32_t index = IntegerText(number);
  if (index < 0 || static_cast<std::size_t>(index) >= state.Palette.size()) return std::nullopt;
  return state.Palette[static_cast<std::size_t>(index)];
}

}  // namespace

void ClickCombinationRow(EditorState& state, bool any_selected, std::optional<int> focused_row,
                         RowClickView& view) {
  // Without a usable row the earlier picked pair stays.
  if (!any_selected || !focused_row) return;
  if (*focused_row < 0 || static_cast<std::size_t>(*focused_row) >= state.Rows.size()) return;
  const CombinationRow& row = state.Rows[static_cast<std::size_t>(*focused_row)];

  state.PickedFirst = TrimField(row.first);
  // PickedFirst is already replaced here, so a failed click leaves it beside the old PickedSecond
  // and the view is not called.
  if (!row.second) throw ListIndexOutOfBounds(0);
  state.PickedSecond = TrimField(*row.second);

  // A number outside the palette leaves its swatch as it was.
  if (const auto color = PaletteColorOf(state, state.PickedFirst)) view.ShowFirstColor(*color);
  if (const auto color = PaletteColorOf(state, state.PickedSecond)) view.ShowSecondColor(*color);
  view.ShowPickedNumbers(state.PickedFirst, state.PickedSecond);
}

}  // namespace tintwright
