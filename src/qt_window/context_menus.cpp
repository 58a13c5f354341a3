// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The context menus of the pair list, the swatches and the status text:
// each item runs what the button, double click or click beside it runs.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <functional>

#include "qt_window/poging4.h"
#include "qt_window/table_windows.h"
#include "ui_poging4.h"
#include "window_rules/command_keys.h"
#include "window_rules/menu_items.h"

namespace tintwright {
namespace {

// Shown without waiting for it, and gone once closed; named after the
// control it belongs to.
QMenu& NewContextMenu(QWidget& owner) {
  auto* menu = new QMenu(&owner);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setObjectName(owner.objectName() + "Menu");
  return *menu;
}

void AddItem(QMenu& menu, const char* name, const MenuItemLook& look,
             const std::function<void()>& run) {
  QAction* item = menu.addAction(QString::fromStdString(look.text));
  item->setObjectName(name);
  item->setEnabled(look.enabled);
  QObject::connect(item, &QAction::triggered, &menu, run);
}

// From the keys a menu opens with its first item chosen, so Enter runs it
// as in the menus of the bar.
void ChooseFirstItem(QMenu& menu) {
  for (QAction* item : menu.actions()) {
    if (!item->isEnabled() || item->isSeparator()) continue;
    menu.setActiveAction(item);
    return;
  }
}

}  // namespace

void TForm1::SetUpContextMenus() {
  CombinationList& list = *ui_->ListView1;
  list.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&list, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { ShowPairMenu(at, false); });
  list.installEventFilter(this);
  for (const auto& [swatch, field] : SwatchFields(*ui_)) {
    swatch->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(swatch, &QWidget::customContextMenuRequested, this, [this, swatch, field](QPoint at) {
      ShowSwatchMenu(*swatch, *field, swatch->mapToGlobal(at));
    });
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [this, swatch, field](QPoint at) {
      ShowFieldMenu(*swatch, *field, field->mapToGlobal(at), false);
    });
  }
  table_status_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_status_, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { ShowStatusMenu(table_status_->mapToGlobal(at)); });
}

// From the keyboard the list's menu opens on the row the arrow keys reached,
// a number field's over it. The swatches take no focus (the order of
// the Tab key is the form's), so their items are reached through their
// fields' menus.
bool TForm1::ContextMenuKey(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<QKeyEvent&>(*event);
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  const MenuKeyPress press{
      key.key() == Qt::Key_Menu, key.key() == Qt::Key_F10, (modifiers & Qt::ShiftModifier) != 0,
      (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0};
  if (!OpensContextMenu(press)) return false;
  const CombinationList& list = *ui_->ListView1;
  if (watched == &list) {
    const QModelIndex current = list.currentIndex();
    ShowPairMenu(current.isValid() ? list.visualRect(current).center() : QPoint(0, 0), true);
    return true;
  }
  for (const auto& [swatch, field] : SwatchFields(*ui_)) {
    if (watched != field) continue;
    ShowFieldMenu(*swatch, *field, field->mapToGlobal(field->rect().center()), true);
    return true;
  }
  return false;
}

// Each item clicks the row first, so the picked pair and the edits are the
// row's as after a click, then runs what the button or the swatch runs.
void TForm1::ShowPairMenu(QPoint in_viewport, bool from_keys) {
  CombinationList& list = *ui_->ListView1;
  const int row = list.indexAt(in_viewport).row();
  std::optional<CombinationRow> pair;
  if (row >= 0 && row < static_cast<int>(state_.Rows.size())) {
    pair = state_.Rows[static_cast<std::size_t>(row)];
  }
  const PairMenuLooks looks = PairMenuItems(pair);
  QMenu& menu = NewContextMenu(list);
  AddItem(menu, "DeletePair1", looks.delete_pair, [this, row] {
    ClickRow(row);
    DeleteButtonClick();
  });
  AddItem(menu, "PaletteOnFirst1", looks.first_color, [this, row] {
    ClickRow(row);
    table_windows_->OpenPalette(*ui_->Edit1);
  });
  AddItem(menu, "PaletteOnSecond1", looks.second_color, [this, row] {
    ClickRow(row);
    table_windows_->OpenPalette(*ui_->Edit2);
  });
  menu.popup(list.viewport()->mapToGlobal(in_viewport));
  if (from_keys) ChooseFirstItem(menu);
}

// Every swatch's items, in its own menu or its field's; an item for one
// swatch alone goes here too.
void TForm1::AddSwatchItems(QMenu& menu, ColorSwatch& swatch, QLineEdit& field, bool on_swatch) {
  AddItem(menu, "PaletteOnSwatch1", {SwatchPaletteText(on_swatch && &swatch == ui_->Panel3), true},
          [this, &field] { table_windows_->OpenPalette(field); });
}

// The new colour's swatch also picks it: that item types into the red, green
// and blue fields, not into the field whose menu shares the swatch's items.
void TForm1::ShowSwatchMenu(ColorSwatch& swatch, QLineEdit& field, QPoint at) {
  QMenu& menu = NewContextMenu(swatch);
  AddSwatchItems(menu, swatch, field, true);
  if (&swatch == ui_->Panel3) AddPickColorItem(menu);
  menu.popup(at);
}

// The field's own editing items, then its swatch's. From the keys, the
// swatch's first item is chosen, the one the keys came for.
void TForm1::ShowFieldMenu(ColorSwatch& swatch, QLineEdit& field, QPoint at, bool from_keys) {
  QMenu& menu = *field.createStandardContextMenu();
  menu.setAttribute(Qt::WA_DeleteOnClose);
  menu.setObjectName(field.objectName() + "Menu");
  menu.addSeparator();
  const auto own_items = menu.actions().size();
  AddSwatchItems(menu, swatch, field, false);
  menu.popup(at);
  if (from_keys) menu.setActiveAction(menu.actions().at(own_items));
}

void TForm1::ShowStatusMenu(QPoint at) {
  QMenu& menu = NewContextMenu(*table_status_);
  AddItem(menu, "FindingsOnStatus1", {StatusFindingsText, true},
          [this] { table_windows_->OpenFindings(); });
  menu.popup(at);
}

void TForm1::ClickRow(int row) {
  CombinationList& list = *ui_->ListView1;
  list.selectionModel()->setCurrentIndex(
      list.model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  ListView1Click();
}

}  // namespace tintwright
