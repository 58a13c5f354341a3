// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/color_dialog.h"

#include <QApplication>

#include "document/palette.h"
#include "qt_window/color_swatch.h"

namespace tintwright {

std::unique_ptr<QColorDialog> MakeColorDialog(Color current) {
  auto dialog = std::make_unique<QColorDialog>(ScreenColor(current), QApplication::activeWindow());
  dialog->setObjectName("ColorDialog");
  dialog->setWindowTitle("Выбор цвета");
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  return dialog;
}

std::optional<Color> ChosenColor(QColorDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QColor chosen = dialog.selectedColor();
  return MakeColor(chosen.red(), chosen.green(), chosen.blue());
}

}  // namespace tintwright
