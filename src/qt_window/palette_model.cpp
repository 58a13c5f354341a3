// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/palette_model.h"

#include <algorithm>

#include "qt_window/color_swatch.h"
#include "qt_window/screen_text.h"
#include "window_rules/accessible_names.h"

namespace tintwright {
namespace {

QString Heading(int column) {
  switch (column) {
    case PaletteModel::Number:
      return "Номер";
    case PaletteModel::Swatch:
      return "Цвет";
    case PaletteModel::Red:
      return "Красный";
    case PaletteModel::Green:
      return "Зелёный";
    case PaletteModel::Blue:
      return "Синий";
    case PaletteModel::Comment:
      return "Комментарий";
    case PaletteModel::Origin:
      return "Откуда";
    case PaletteModel::Users:
      return "Машин";
    case PaletteModel::Discrepancy:
      return "Расхождение";
  }
  return {};
}

QString UsersTip(const std::vector<int>& vehicles) {
  return QString::fromStdString(ColorUsersText(vehicles));
}

}  // namespace

QString PaletteModel::OriginText(bool game_color) { return game_color ? "из игры" : "добавлен"; }

// Rows, users and filter change inside one reset, so the view cannot draw new rows with old
// indexes. The filter runs after the move because it reads rows_.
void PaletteModel::SetRows(std::vector<PaletteRow> rows, ColorUsers users,
                           const std::string& typed) {
  beginResetModel();
  rows_ = std::move(rows);
  users_ = std::move(users);
  filtered_ = FilterPalette(rows_, typed);
  endResetModel();
}

void PaletteModel::SetUsers(ColorUsers users) {
  users_ = std::move(users);
  // With every row filtered out there is no last row to name, so nothing is announced.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
}

// The filter is not run again here: the row stays shown or hidden as it was until the next Filter
// or SetRows. A hidden row is stored without a signal.
void PaletteModel::SetRow(PaletteRow row) {
  const auto number = static_cast<std::size_t>(row.number);
  // A negative number turns into a huge unsigned one, so this check drops it along with those past
  // the end.
  if (number >= rows_.size()) return;
  rows_[number] = std::move(row);
  if (const auto shown = ViewRowOf(static_cast<int>(number))) {
    emit dataChanged(index(*shown, 0), index(*shown, Columns - 1));
  }
}

std::optional<int> PaletteModel::Filter(const std::string& typed) {
  beginResetModel();
  filtered_ = FilterPalette(rows_, typed);
  endResetModel();
  // The filter names its current colour by palette number; the caller gets the view row instead,
  // or nothing when there is no such colour among the shown ones.
  return filtered_.current ? ViewRowOf(*filtered_.current) : std::nullopt;
}

// The view row must lie between 0 and rowCount() - 1; it is not checked here.
int PaletteModel::NumberAt(int view_row) const {
  return rows_[static_cast<std::size_t>(filtered_.shown[static_cast<std::size_t>(view_row)])]
      .number;
}

// The rows keep the palette's order, so the shown ones are sorted.
std::optional<int> PaletteModel::ViewRowOf(int number) const {
  // With 2, 5 and 9 shown, number 5 is found at view row 1, while 6 stops at the 9, which differs,
  // and so gives nothing.
  const auto found = std::ranges::lower_bound(filtered_.shown, number);
  if (found == filtered_.shown.end() || *found != number) return std::nullopt;
  return static_cast<int>(found - filtered_.shown.begin());
}

int PaletteModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(filtered_.shown.size());
}

int PaletteModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Columns;
}

QVariant PaletteModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const PaletteRow& row =
      rows_[static_cast<std::size_t>(filtered_.shown[static_cast<std::size_t>(index.row())])];
  // A row whose colour could not be read leaves its red, green and blue cells blank; the swatch
  // cell says so in words.
  const auto component = [&](int (*of)(Color)) -> QVariant {
    if (!row.color) return {};
    return of(*row.color);
  };
  // The tooltip is the same in every column: the vehicles using the colour, then the finding on a
  // line of its own if there is one.
  if (role == Qt::ToolTipRole) {
    QString tip = UsersTip(users_.VehiclesOf(row.number));
    if (!row.finding.empty()) tip += "\n" + ToScreen(row.finding);
    return tip;
  }
  if (role == Qt::DecorationRole && index.column() == Swatch && row.color) {
    return ScreenColor(*row.color);
  }
  // A screen reader hears the swatch's colour, and the whole row with
  // every cell.
  if (role == Qt::AccessibleTextRole && index.column() == Swatch && row.color) {
    return QString::fromStdString(ColorWords(*row.color));
  }
  if (role == Qt::AccessibleDescriptionRole) {
    return ToScreen(PaletteRowWords(row, users_.VehiclesOf(row.number)));
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case Number:
      return row.number;
    case Swatch:
      // A readable colour gets no text here, as the decoration role already draws it.
      return row.color ? QVariant() : QVariant("не читается");
    case Red:
      return component(RedOf);
    case Green:
      return component(GreenOf);
    case Blue:
      return component(BlueOf);
    case Comment:
      return ToScreen(row.comment);
    case Origin:
      return OriginText(row.game_color);
    case Users:
      return static_cast<int>(users_.VehiclesOf(row.number).size());
    case Discrepancy:
      return ToScreen(row.finding);
  }
  return {};
}

QVariant PaletteModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return Heading(section);
}

}  // namespace tintwright
