// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "document/editor_state.h"
#include "editing/step_summary.h"

namespace tintwright {

// What a menu item that changes with the document reads, in UTF-8 with "&"
// before its accelerator, and whether it can be chosen.
struct MenuItemLook {
  std::string text;
  bool enabled = false;

  friend bool operator==(const MenuItemLook&, const MenuItemLook&) = default;
};

// "Отменить" and "Повторить", named after the step they would take back or
// do again (whose pair is in the document's code page); greyed without one.
MenuItemLook UndoItem(const std::optional<StepSummary>& next_undo);
MenuItemLook RedoItem(const std::optional<StepSummary>& next_redo);

// The save to the file last loaded or saved, named by its file name (UTF-8);
// greyed before there is one.
MenuItemLook SaveAgainItem(const std::optional<std::string>& file_name);

// The pair list's context menu on a row (nothing below the rows): delete
// its pair, or open the palette on either of its colours. A row without its
// second number has no second colour and is not deleted from here.
struct PairMenuLooks {
  MenuItemLook delete_pair;
  MenuItemLook first_color;
  MenuItemLook second_color;

  friend bool operator==(const PairMenuLooks&, const PairMenuLooks&) = default;
};
PairMenuLooks PairMenuItems(const std::optional<CombinationRow>& row);

// The item that opens the palette on the colour of a number field, in the
// menu of the field or of its swatch. The new colour's swatch shows the
// colour its red, green and blue make, not the one of the number beside
// "Удалить цвет" that its item goes by, so there the item names that field.
const char* SwatchPaletteText(bool on_new_color_swatch);

// The status text's context menu opens the findings.
inline constexpr const char* StatusFindingsText = "&Открыть список расхождений";

}  // namespace tintwright
