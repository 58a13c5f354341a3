// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableWidgetItem>
#include <string>
#include <vector>

#include "document/color.h"

namespace tintwright {

// A cell of the pair list: its colour number as the vehicle line spells
// it, with the chip of that palette colour, looked up whenever the list is
// drawn or read out, so the chips follow every change of the palette
// without the rows being made again. `palette` outlives the cell.
class PairCell : public QTableWidgetItem {
 public:
  PairCell(std::string text, const std::vector<Color>& palette, bool greyed, std::string hint);

  QVariant data(int role) const override;

 private:
  std::string text_;  // the document's bytes
  const std::vector<Color>& palette_;
  bool greyed_;
  std::string hint_;  // why the game ignores the pair (UTF-8), if it does
};

}  // namespace tintwright
