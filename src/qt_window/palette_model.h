// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "window_rules/palette_filter.h"
#include "window_rules/palette_rows.h"

namespace tintwright {

// The palette window's table: the rows the filter keeps, each drawn only
// when the view asks for it, so a palette of any size opens at once.
class PaletteModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Named after their headings; "Расхождение" holds the row's findings.
  enum Column { Number, Swatch, Red, Green, Blue, Comment, Origin, Users, Discrepancy, Columns };

  using QAbstractTableModel::QAbstractTableModel;

  // The "Откуда" column's texts.
  static QString OriginText(bool game_color);

  // New rows, filtered by the text typed above them.
  void SetRows(std::vector<PaletteRow> rows, ColorUsers users, const std::string& typed);
  // After a pair edit, which changes who uses a colour and nothing else.
  void SetUsers(ColorUsers users);
  // After a recolour, which changes that colour's row and no other; its
  // comment, which the filter looks at, stays.
  void SetRow(PaletteRow row);
  // Returns the view's row to put the cursor on, if any.
  std::optional<int> Filter(const std::string& typed);

  int NumberAt(int view_row) const;
  std::vector<int> VehiclesOf(int number) const { return users_.VehiclesOf(number); }
  std::optional<int> ViewRowOf(int number) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<PaletteRow> rows_;
  ColorUsers users_;
  FilteredRows filtered_;
};

}  // namespace tintwright
