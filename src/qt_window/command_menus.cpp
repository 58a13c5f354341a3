// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands found in the menu bar beside the table's own: undo and redo
// in "Правка", the palette and findings in "Вид", and the save to the file
// last loaded or saved, with the status bar's label that names it.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

#include "document/document_file.h"
#include "document/table_reading.h"
#include "editing/combinations.h"
#include "qt_window/poging4.h"
#include "qt_window/screen_text.h"
#include "ui_poging4.h"
#include "window_rules/command_keys.h"
#include "window_rules/menu_items.h"

namespace tintwright {
namespace {

void Apply(QAction& item, const MenuItemLook& look) {
  item.setText(QString::fromStdString(look.text));
  item.setEnabled(look.enabled);
}

}  // namespace

// Ctrl+Y and Ctrl+Shift+Z both redo, on every platform; the menu shows the
// first.
void TForm1::SetUpCommandMenus() {
  ui_->SaveAgain1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  ui_->Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  ui_->Redo1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  connect(ui_->Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
  connect(ui_->Redo1, &QAction::triggered, this, &TForm1::Redo1Click);
  connect(ui_->SaveAgain1, &QAction::triggered, this, &TForm1::SaveAgain1Click);
  save_first_ = new QShortcut(ui_->SaveAgain1->shortcut(), this);
  connect(save_first_, &QShortcut::activated, this, &TForm1::Save1Click);
  ShowHistoryItems();
  ShowLastFile(std::nullopt);
}

void TForm1::Undo1Click() {
  ShowReplayed([this] { return history_.Undo(); });
}

void TForm1::Redo1Click() {
  ShowReplayed([this] { return history_.Redo(); });
}

// The history restores the text and the numbers derived from it; the rest
// is shown as after choosing the vehicle again. A pair edit's step names
// its one line, so only that line is checked again.
void TForm1::ShowReplayed(const std::function<Replayed()>& replay) {
  Replayed replayed;
  RunCommand([&] {
    replayed = replay();
    if (replayed.done && IsVehicle(ChosenVehicle())) ListCombinations(state_, ChosenVehicle());
  });
  if (!replayed.done) return;
  TableChanged(replayed.one_line);
  ShowRows();
}

// The same save as "Сохранить", to the same file, without the dialog.
void TForm1::SaveAgain1Click() {
  if (!last_file_) return;
  RunCommand([this, path = *last_file_] { SaveTo(path); });
}

// After every command, a preview's key release included: read again only
// when the history moved.
void TForm1::ShowHistoryItems() {
  if (shown_history_ == history_.Revision()) return;
  shown_history_ = history_.Revision();
  Apply(*ui_->Undo1, UndoItem(history_.NextUndo()));
  Apply(*ui_->Redo1, RedoItem(history_.NextRedo()));
}

// Until there is a file, Ctrl+S opens the save dialog instead.
void TForm1::ShowLastFile(const std::optional<QString>& path) {
  last_file_ = path;
  std::optional<std::string> name;
  if (path) name = PathOnScreen(FilePath(*path).filename()).toStdString();
  Apply(*ui_->SaveAgain1, SaveAgainItem(name));
  save_first_->setEnabled(!path);
  file_status_->setText(name ? QString::fromStdString(*name) : QString());
  file_status_->setToolTip(path ? PathOnScreen(FilePath(*path).make_preferred()) : QString());
}

// A focused field hears of a shortcut first, as ShortcutOverride: accepted,
// the key comes to the field as a press, which the field is given here;
// ignored, the window's shortcut takes it. The vehicle box hands its keys
// to its edit without its edit's filters, so the box is asked for it.
bool TForm1::HistoryKeyInField(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
  QLineEdit* field =
      watched == ui_->ComboBox1 ? ui_->ComboBox1->lineEdit() : qobject_cast<QLineEdit*>(watched);
  if (field == nullptr) return false;
  const QKeySequence pressed(static_cast<QKeyEvent&>(*event).keyCombination());
  const bool undo = ui_->Undo1->shortcuts().contains(pressed);
  const bool redo = ui_->Redo1->shortcuts().contains(pressed);
  if (!undo && !redo) return false;
  if (TargetOfHistoryKey(redo, field->isUndoAvailable(), field->isRedoAvailable()) ==
      HistoryKeyTarget::kDocument) {
    if (type == QEvent::KeyPress) return true;  // the document had none either
    event->ignore();
    return true;
  }
  if (type == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (redo) {
    field->redo();
  } else {
    field->undo();
  }
  return true;
}

}  // namespace tintwright
