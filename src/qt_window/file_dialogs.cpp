// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/file_dialogs.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "window_rules/dialog_folder.h"

namespace tintwright {
namespace {

// Builds the open and save dialogs from one shared setup and runs them. MakeDialog sets the title,
// start folder, filters and suffix, the two public makers add the accept mode, and ChosenFile
// positions a finished dialog, waits for it and reads back the first selected path. The start
// folder is worked out from the home folder; an empty answer falls back to the process's current
// folder.
QString StartFolder() {
  const std::filesystem::path folder = InitialDialogFolder(QDir::homePath().toStdU16String());
  return folder.empty() ? QDir::currentPath() : QString::fromStdU16String(folder.u16string());
}

std::unique_ptr<QFileDialog> MakeDialog(const QString& name, const QString& file) {
  auto dialog = std::make_unique<QFileDialog>(nullptr, "Пожалуйста откройте файл carcols.dat.",
                                              StartFolder());
  dialog->setObjectName(name);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  const QString game_files = "Програмные файлы Vice City (*.dat)";
  dialog->setNameFilters({game_files, "All files (*)"});
  dialog->selectNameFilter(game_files);
  dialog->setDefaultSuffix("dat");
  dialog->selectFile(file);
  return dialog;
}

}  // namespace

std::unique_ptr<QFileDialog> MakeOpenDialog(const QString& file) {
  auto dialog = MakeDialog("OpenDialog1", file);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);
  return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveDialog(const QString& file) {
  auto dialog = MakeDialog("SaveDialog1", file);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  return dialog;
}

QString ChosenFile(QFileDialog& dialog) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const QSize size = dialog.sizeHint();
    // With a work area of 1920 by 1040 at 0, 0 and a dialog of 640 by 480, this gives x = 1280 / 2
    // = 640 and y = 560 / 3 = 186. Adding the area's own origin keeps the place right when a panel
    // takes up the left or top edge.
    dialog.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 3);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace tintwright
