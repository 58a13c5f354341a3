// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/findings_window.h"

#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "qt_window/beside_owner.h"
#include "qt_window/row_table.h"
#include "qt_window/screen_text.h"
#include "window_rules/accessible_names.h"
#include "window_rules/finding_rows.h"

namespace tintwright {

// Lists the findings of the table check and reports the one the user activates through the Chosen
// signal. The model owns the findings and replaces them as a whole, and a view row is directly an
// index into that list, which is how an activated row leads back to its finding. Open and
// ShowFindings both fill the model; Open also makes sure a row is current, shows the window and
// gives the table the focus. The reset in SetFindings costs the view its current row, so
// ShowFindings has to restore it.
void FindingsModel::SetFindings(std::vector<Finding> findings) {
  beginResetModel();
  findings_ = std::move(findings);
  endResetModel();
}

// A table has no rows below its rows, so a valid parent gets 0; columnCount follows the same rule.
int FindingsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Finding& finding = FindingAt(index.row());
  // Only the display text of the first column is the line number; its tooltip falls through to the
  // finding's text below.
  if (role == Qt::DisplayRole && index.column() == 0) return finding.line;
  // A long text shows whole in the tooltip.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    return ToScreen(RussianFindingText(finding));
  }
  // A screen reader hears the whole finding with either cell.
  if (role == Qt::AccessibleDescriptionRole) return ToScreen(FindingRowWords(finding));
  return {};
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? "Строка" : "Расхождение с игрой";
}

FindingsWindow::FindingsWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool), table_(new QTableView(this)) {
  setObjectName("FindingsWindow");
  setWindowTitle("Где игра читает таблицу иначе");
  resize(640, 300);

  table_->setObjectName("FindingsTable");
  table_->setModel(&model_);
  table_->setToolTip(
      "Двойной щелчок или Enter: для строки машины — выбрать эту машину, для строки цвета — "
      "вписать номер цвета в окошко у кнопки «Удалить цвет» и показать цвет в палитре.");
  SetUpRowTable(*table_);
  table_->setColumnWidth(0, fontMetrics().horizontalAdvance("Строка") + 24);
  // The signal carries a reference into the model's list, which holds only until the next
  // SetFindings.
  connect(table_, &QTableView::activated, this,
          [this](const QModelIndex& row) { emit Chosen(model_.FindingAt(row.row())); });
  auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
}

void FindingsWindow::Open(std::vector<Finding> findings) {
  ShowFindings(std::move(findings));
  // ShowFindings has already kept an earlier row if there was one, so the first row is chosen only
  // when nothing is current, as on the first opening.
  if (!table_->currentIndex().isValid() && model_.rowCount() > 0) {
    table_->setCurrentIndex(model_.index(0, 0));
  }
  // A window that is already open stays where the user put it.
  if (!isVisible()) PlaceBesideOwner(*this, {640, 300}, {360, 160});
  show();
  raise();
  activateWindow();
  table_->setFocus();
}

void FindingsWindow::ShowFindings(std::vector<Finding> findings) {
  // Read before the model is reset, since the reset clears the current index. The row is then held
  // within the new list: with row 7 current and 3 findings left, min(7, 2) picks row 2. Without a
  // current row this is -1 and nothing gets chosen.
  const int row = table_->currentIndex().row();
  model_.SetFindings(std::move(findings));
  if (row >= 0 && model_.rowCount() > 0) {
    table_->setCurrentIndex(model_.index(std::min(row, model_.rowCount() - 1), 0));
  }
}

}  // namespace tintwright
