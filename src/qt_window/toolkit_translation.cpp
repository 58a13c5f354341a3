// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tintwright {

bool LoadToolkitTranslation(QCoreApplication& application) {
  // Where a build keeps translations of its own (see src/CMakeLists.txt).
  const QString built_in = ":/translations";
  auto* translator = new QTranslator(&application);
  for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), built_in}) {
    // The widgets' texts are all in qtbase; QLocale() holds the system's
    // languages, most wanted first.
    if (translator->load(QLocale(), "qtbase", "_", folder)) {
      return QCoreApplication::installTranslator(translator);
    }
  }
  delete translator;
  return false;
}

}  // namespace tintwright
