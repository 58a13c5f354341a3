// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/system_dialogs.h"

#include <QDesktopServices>

#include "qt_window/color_dialog.h"
#include "qt_window/file_dialogs.h"
#include "qt_window/message_boxes.h"
#include "qt_window/screen_text.h"

namespace tintwright {
namespace {

// Turns an empty choice into nullopt and leaves `last` as it was, so a cancelled dialog does not
// lose the path the next one starts from.
std::optional<QString> Remembered(QString chosen, QString& last) {
  if (chosen.isEmpty()) return std::nullopt;
  last = chosen;
  return chosen;
}

}  // namespace

bool SystemDialogs::ConfirmPrompt(const std::string& text) {
  const auto box = MakeConfirmBox(ToScreen(text));
  // Blocks until the box is closed; the answer is read from the box afterwards, so the box has to
  // outlive this call.
  box->exec();
  return AnsweredYes(*box);
}

void SystemDialogs::InfoMessage(const std::string& text) { MakeInfoBox(ToScreen(text))->exec(); }

std::optional<QString> SystemDialogs::ChooseFileToOpen() {
  // last_opened_ is read to make the dialog before Remembered overwrites it, and the temporary
  // dialog lives until the whole statement is done.
  return Remembered(ChosenFile(*MakeOpenDialog(last_opened_)), last_opened_);
}

std::optional<QString> SystemDialogs::ChooseFileToSave() {
  return Remembered(ChosenFile(*MakeSaveDialog(last_saved_)), last_saved_);
}

std::optional<Color> SystemDialogs::ChooseColor(Color initial) {
  return ChosenColor(*MakeColorDialog(initial));
}

void SystemDialogs::ShowErrorReport(const QString& text) { MakeErrorBox(text)->exec(); }

bool SystemDialogs::OpenPage(const QUrl& address) { return QDesktopServices::openUrl(address); }

}  // namespace tintwright
