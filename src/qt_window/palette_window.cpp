// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/palette_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "qt_window/beside_owner.h"
#include "qt_window/chip_delegate.h"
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

// F2 edits the thing under the cursor in desktop programs; Shift+F10 opens
// the context menu where a keyboard has no menu key.
constexpr auto kRecolorKey = Qt::Key_F2;
const QKeySequence kMenuKey(Qt::SHIFT | Qt::Key_F10);

// Comments of real tables run to about thirty characters ("# 5 temple
// curtain purple").
constexpr int kCommentCharacters = 32;

}  // namespace

PaletteWindow::PaletteWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool),
      filter_(new QLineEdit(this)),
      table_(new QTableView(this)),
      recolor_(new QPushButton("Изменить цвет…", this)),
      row_menu_(new QMenu(this)) {
  setObjectName("PaletteWindow");
  setWindowTitle("Палитра");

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
      "Двойной щелчок или Enter вписывает номер цвета в окошко, для которого открыта палитра.");
  SetUpRowTable(*table_);
  table_->setItemDelegateForColumn(PaletteModel::Swatch, new ChipDelegate(table_));
  // Column widths from the headings and the fixed texts: nothing is
  // measured over the rows.
  for (int column = 0; column < PaletteModel::Columns; ++column) {
    const QString heading = model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    table_->setColumnWidth(column, fontMetrics().horizontalAdvance(heading) + 16);
  }
  const int origin = std::max(fontMetrics().horizontalAdvance(PaletteModel::OriginText(true)),
                              fontMetrics().horizontalAdvance(PaletteModel::OriginText(false)));
  table_->setColumnWidth(PaletteModel::Origin,
                         std::max(table_->columnWidth(PaletteModel::Origin), origin + 16));
  table_->setColumnWidth(PaletteModel::Comment,
                         fontMetrics().averageCharWidth() * kCommentCharacters + 16);
  table_->setColumnWidth(PaletteModel::Swatch, 48);
  table_->installEventFilter(this);
  table_->viewport()->installEventFilter(this);
  connect(table_, &QTableView::activated, this, [this] { ChooseCurrent(); });
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { emit CurrentChanged(CurrentNumber()); });

  recolor_->setObjectName("RecolorButton");
  recolor_->setAccessibleName("Изменить цвет");
  recolor_->setEnabled(false);
  connect(recolor_, &QPushButton::clicked, this, &PaletteWindow::AskRecolor);
  row_menu_->setObjectName("PaletteRowMenu");
  row_menu_->setAccessibleName("Действия с цветом");
  row_menu_->setToolTipsVisible(true);

  connect(filter_, &QLineEdit::textEdited, this,
          [this](const QString& typed) { PutCursorOn(model_.Filter(FromScreen(typed))); });
  connect(filter_, &QLineEdit::returnPressed, this, [this] { ChooseCurrent(); });
  SetUpKeys();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(find);
  layout->addWidget(filter_);
  layout->addWidget(table_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(recolor_);
  buttons->addStretch();
  layout->addLayout(buttons);
  resize(WidthForColumns(), 480);
}

void PaletteWindow::SetUpKeys() {
  auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
  auto* recolor_key = new QShortcut(QKeySequence(kRecolorKey), this);
  connect(recolor_key, &QShortcut::activated, this, &PaletteWindow::AskRecolor);
  auto* menu_key = new QShortcut(kMenuKey, this);
  connect(menu_key, &QShortcut::activated, this, &PaletteWindow::OpenRowMenuAtCursor);
}

int PaletteWindow::WidthForColumns() const {
  int width = 0;
  for (int column = 0; column < PaletteModel::Columns; ++column) {
    width += table_->columnWidth(column);
  }
  return width + table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth() +
         layout()->contentsMargins().left() + layout()->contentsMargins().right();
}

void PaletteWindow::Open(std::vector<PaletteRow> rows, ColorUsers users,
                         std::optional<int> number) {
  filter_->clear();
  model_.SetRows(std::move(rows), std::move(users), {});
  PutCursorOn(model_.ViewRowOf(number.value_or(0)));
  if (!isVisible()) PlaceBesideOwner(*this, {WidthForColumns(), 480}, {420, 240});
  show();
  raise();
  activateWindow();
  filter_->setFocus();
}

// The cursor stays on the colour it was on, as far as it is still shown.
void PaletteWindow::ShowRows(std::vector<PaletteRow> rows, ColorUsers users) {
  const std::optional<int> number = CurrentNumber();
  model_.SetRows(std::move(rows), std::move(users), FromScreen(filter_->text()));
  if (number) PutCursorOn(model_.ViewRowOf(*number));
}

void PaletteWindow::ShowUsers(ColorUsers users) { model_.SetUsers(std::move(users)); }

std::optional<int> PaletteWindow::CurrentNumber() const {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid()) return std::nullopt;
  return model_.NumberAt(current.row());
}

void PaletteWindow::SetRecolorAction(const RecolorAction& action) {
  recolor_action_ = action;
  recolor_->setEnabled(action.enabled);
  recolor_->setToolTip(QString::fromStdString(action.tip));
  recolor_->setAccessibleDescription(recolor_->toolTip());
}

// Every new set of rows clears the table's cursor without a signal, so a
// search that keeps no colour says itself that there is none under it.
void PaletteWindow::PutCursorOn(std::optional<int> view_row) {
  if (!view_row) {
    emit CurrentChanged(std::nullopt);
    return;
  }
  const QModelIndex row = model_.index(*view_row, PaletteModel::Number);
  table_->setCurrentIndex(row);
  table_->scrollTo(row);
}

void PaletteWindow::ChooseCurrent() {
  if (const auto number = CurrentNumber()) emit Chosen(*number);
}

void PaletteWindow::AskRecolor() {
  const auto number = CurrentNumber();
  if (number && recolor_action_.enabled) emit RecolorAsked(*number);
}

void PaletteWindow::OpenRowMenuAtCursor() {
  const QRect row = table_->visualRect(table_->currentIndex());
  OpenRowMenu(table_->viewport()->mapToGlobal(row.isValid() ? row.bottomLeft() : QPoint()));
}

// The mouse's menu belongs to the row under it, which becomes the current
// one; the keyboard's to the current row, wherever the toolkit would put it.
bool PaletteWindow::RowMenuEvent(const QContextMenuEvent& event) {
  if (event.reason() != QContextMenuEvent::Mouse) {
    OpenRowMenuAtCursor();
    return true;
  }
  const QModelIndex row = table_->indexAt(table_->viewport()->mapFromGlobal(event.globalPos()));
  if (row.isValid()) table_->setCurrentIndex(row);
  OpenRowMenu(event.globalPos());
  return true;
}

// Shown without waiting for it, so the window goes on as the user picks.
void PaletteWindow::OpenRowMenu(QPoint where) {
  const auto number = CurrentNumber();
  if (!number) return;
  row_menu_->clear();
  for (const RowMenuItem& item : PaletteRowMenu(recolor_action_, model_.VehiclesOf(*number))) {
    QAction* action = row_menu_->addAction(QString::fromStdString(item.text));
    action->setEnabled(item.enabled);
    action->setToolTip(QString::fromStdString(item.tip));
    switch (item.kind) {
      case RowMenuItem::Kind::kRecolor:
        action->setShortcut(QKeySequence(kRecolorKey));
        connect(action, &QAction::triggered, this, &PaletteWindow::AskRecolor);
        row_menu_->addSeparator();
        break;
      case RowMenuItem::Kind::kHeading:
        break;
      case RowMenuItem::Kind::kVehicle:
        connect(action, &QAction::triggered, this,
                [this, vehicle = item.vehicle] { emit VehicleChosen(vehicle); });
        break;
    }
  }
  row_menu_->popup(where);
}

// The filter line moves the table's cursor; typing in the table goes on in
// the filter line. The table's context menus are the rows'.
bool PaletteWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu &&
      (watched == table_ || watched == table_->viewport())) {
    return RowMenuEvent(static_cast<QContextMenuEvent&>(*event));
  }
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
