// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

namespace tintwright {

// The three kinds of message the editor shows, all modal, titled with the
// application title and showing their text as plain text, each line break
// form starting a new line.

// "&Yes" (the default) and "Cancel" (Esc; closing counts as Cancel), with no
// icon, its top-left corner at 250, 300 on the screen.
std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& text);
bool AnsweredYes(const QMessageBox& box);

// One "OK" for both Enter and Esc, no icon, centred on the screen by its
// frame.
std::unique_ptr<QMessageBox> MakeInfoBox(const QString& text);

// The error report: the stop icon and "OK".
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text);

}  // namespace tintwright
