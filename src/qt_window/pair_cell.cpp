// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/pair_cell.h"

#include <utility>

#include "qt_window/color_swatch.h"
#include "qt_window/screen_text.h"
#include "window_rules/pair_chips.h"

namespace tintwright {

// Supplies the text, colour chip and spoken description of one cell in the pair list. The base
// item is constructed before the members, so it converts the text for the screen before the bytes
// are moved into text_. Chip and description are worked out from the palette on each request, and
// the remaining roles go to the base item.
PairCell::PairCell(std::string text, const std::vector<Color>& palette, bool greyed,
                   std::string hint)
    : QTableWidgetItem(ToScreen(text)),
      text_(std::move(text)),
      palette_(palette),
      greyed_(greyed),
      hint_(std::move(hint)) {}

QVariant PairCell::data(int role) const {
  if (role == Qt::DecorationRole) {
    const auto chip = ChipColor(palette_, text_);
    if (!chip) return {};
    return ScreenColor(greyed_ ? GreyedChip(*chip) : *chip);
  }
  if (role == Qt::AccessibleDescriptionRole) {
    return QString::fromStdString(PairCellDescription(hint_, palette_, text_));
  }
  return QTableWidgetItem::data(role);
}

}  // namespace tintwright
