// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "qt_window/window_dialogs.h"

namespace tintwright {

// The real dialogs. Each file dialog starts from the path it last returned,
// the two apart, and before that from "Carcols.dat" in the game's data
// folder.
class SystemDialogs : public WindowDialogs {
 public:
  bool ConfirmPrompt(const std::string& text) override;
  void InfoMessage(const std::string& text) override;
  std::optional<QString> ChooseFileToOpen() override;
  std::optional<QString> ChooseFileToSave() override;
  std::optional<Color> ChooseColor(Color initial) override;
  void ShowErrorReport(const QString& text) override;
  bool OpenPage(const QUrl& address) override;

 private:
  QString last_opened_ = "Carcols.dat";
  QString last_saved_ = "Carcols.dat";
};

}  // namespace tintwright
