// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/application_icon.h"

#include <QDir>
#include <QFileInfo>

namespace tintwright {

QIcon ApplicationIcon() {
  QIcon icon;
  for (const QFileInfo& size : QDir(":/icons").entryInfoList(QDir::Files)) {
    icon.addFile(size.filePath());
  }
  return icon;
}

}  // namespace tintwright
