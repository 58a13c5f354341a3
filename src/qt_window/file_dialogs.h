// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDialog>
#include <QString>
#include <memory>

namespace tintwright {

// The open and save dialogs, set up to start at `file` (a bare name is
// looked for in the game's data folder). Neither asks before overwriting,
// and the open dialog takes the name of a file that does not exist.
std::unique_ptr<QFileDialog> MakeOpenDialog(const QString& file);
std::unique_ptr<QFileDialog> MakeSaveDialog(const QString& file);

// Runs a dialog centred across the screen, a third of the way down, and
// gives the chosen file, or the empty text when it was cancelled.
QString ChosenFile(QFileDialog& dialog);

}  // namespace tintwright
