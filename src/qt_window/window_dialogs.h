// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "document/color.h"
#include "editing/prompts.h"

namespace tintwright {

// Everything the window asks of the desktop beyond its own controls: the
// prompts the editing operations use, the file and colour dialogs, the error
// report and the browser. The program shows real dialogs; tests answer from
// a script.
class WindowDialogs : public Prompts {
 public:
  // The file the user chose, or nothing when the dialog was cancelled.
  virtual std::optional<QString> ChooseFileToOpen() = 0;
  virtual std::optional<QString> ChooseFileToSave() = 0;
  // The colour the user chose in a colour dialog opened on `initial`, or
  // nothing when it was cancelled.
  virtual std::optional<Color> ChooseColor(Color initial) = 0;

  virtual void ShowErrorReport(const QString& text) = 0;

  // Hands an address to the desktop. False when the desktop has no program
  // to open it with; whether the page itself exists is not known here.
  virtual bool OpenPage(const QUrl& address) = 0;
};

}  // namespace tintwright
