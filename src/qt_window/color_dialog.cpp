// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/color_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "qt_window/color_swatch.h"
#include "window_rules/mnemonics.h"

namespace tintwright {
namespace {

char16_t ToolkitUpper(char16_t c) { return QChar(c).toUpper().unicode(); }

// The #rrggbb field is the one line edit a label names (the numbers' labels
// name spin boxes). Some translations give its label the letter of the
// brightness field. The alpha field, hidden, takes no key.
void GiveTheHexFieldItsOwnKey(QColorDialog& dialog) {
  QLabel* hex_label = nullptr;
  std::vector<std::u16string> others;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (qobject_cast<QLineEdit*>(label->buddy()) != nullptr) {
      hex_label = label;
    } else if (!label->isHidden()) {
      others.push_back(label->text().toStdU16String());
    }
  }
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (!button->isHidden()) others.push_back(button->text().toStdU16String());
  }
  if (hex_label == nullptr) return;
  hex_label->setText(QString::fromStdU16String(
      WithOwnMnemonic(hex_label->text().toStdU16String(), others, ToolkitUpper)));
}

}  // namespace

std::unique_ptr<QColorDialog> MakeColorDialog(Color initial) {
  // Modal to the window that has the keyboard: the main window or the palette.
  auto dialog = std::make_unique<QColorDialog>(QApplication::activeWindow());
  dialog->setObjectName("ColorDialog1");
  dialog->setWindowTitle("Выбор цвета");
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  dialog->setCurrentColor(ScreenColor(initial));
  GiveTheHexFieldItsOwnKey(*dialog);
  return dialog;
}

std::optional<Color> ChosenColor(QColorDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ColorOfScreen(dialog.selectedColor());
}

}  // namespace tintwright
