// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/palette_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "qt_window/row_table.h"
#include "qt_window/screen_text.h"

namespace tintwright {
namespace {

// The keys that move the cursor through the rows, which the filter line
// hands to the table.
bool MovesThroughRows(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

bool IsTyping(const QKeyEvent& key) {
  return key.text().size() == 1 && key.text().front().isPrint() &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

PaletteWindow::PaletteWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool), filter_(new QLineEdit(this)), table_(new QTableView(this)) {
  setObjectName("PaletteWindow");
  setWindowTitle("Палитра");
  resize(760, 420);

  auto* find = new QLabel("&Найти (номер или часть комментария):", this);
  find->setBuddy(filter_);
  filter_->setObjectName("PaletteFilter");
  filter_->setToolTip(
      "Номер — перейти к цвету с этим номером; другой текст — оставить только цвета, в "
      "комментарии которых он есть.");
  filter_->installEventFilter(this);

  table_->setObjectName("PaletteTable");
  table_->setModel(&model_);
  table_->setToolTip(
      "Двойной щелчок или Enter вписывает номер цвета в окошко, из которого открыта палитра.");
  SetUpRowTable(*table_);
  // Column widths from the headings: nothing is measured over the rows.
  for (int column = 0; column < PaletteModel::Columns; ++column) {
    const QString heading = model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    table_->setColumnWidth(column, fontMetrics().horizontalAdvance(heading) + 16);
  }
  table_->setColumnWidth(PaletteModel::Comment, 160);
  table_->setColumnWidth(PaletteModel::Swatch, 48);
  table_->installEventFilter(this);
  connect(table_, &QTableView::activated, this, [this] { ChooseCurrent(); });

  connect(filter_, &QLineEdit::textEdited, this,
          [this](const QString& typed) { PutCursorOn(model_.Filter(FromScreen(typed))); });
  connect(filter_, &QLineEdit::returnPressed, this, [this] { ChooseCurrent(); });
  auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(find);
  layout->addWidget(filter_);
  layout->addWidget(table_);
}

void PaletteWindow::Open(std::vector<PaletteRow> rows, ColorUsers users,
                         std::optional<int> number) {
  filter_->clear();
  model_.SetRows(std::move(rows), std::move(users), {});
  PutCursorOn(model_.ViewRowOf(number.value_or(0)));
  show();
  raise();
  activateWindow();
  filter_->setFocus();
}

// The cursor stays on the colour it was on, as far as it is still shown.
void PaletteWindow::ShowRows(std::vector<PaletteRow> rows, ColorUsers users) {
  const QModelIndex current = table_->currentIndex();
  const std::optional<int> number =
      current.isValid() ? std::optional(model_.NumberAt(current.row())) : std::nullopt;
  model_.SetRows(std::move(rows), std::move(users), FromScreen(filter_->text()));
  if (number) PutCursorOn(model_.ViewRowOf(*number));
}

void PaletteWindow::ShowUsers(ColorUsers users) { model_.SetUsers(std::move(users)); }

void PaletteWindow::PutCursorOn(std::optional<int> view_row) {
  if (!view_row) return;
  const QModelIndex row = model_.index(*view_row, PaletteModel::Number);
  table_->setCurrentIndex(row);
  table_->scrollTo(row);
}

void PaletteWindow::ChooseCurrent() {
  const QModelIndex current = table_->currentIndex();
  if (current.isValid()) emit Chosen(model_.NumberAt(current.row()));
}

// The filter line moves the table's cursor; typing in the table goes on in
// the filter line.
bool PaletteWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto& key = static_cast<QKeyEvent&>(*event);
  if (watched == filter_ && MovesThroughRows(key.key())) {
    QApplication::sendEvent(table_, event);
    return true;
  }
  if (watched == table_ && IsTyping(key)) {
    filter_->setFocus();
    QApplication::sendEvent(filter_, event);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void PaletteWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
}

}  // namespace tintwright
