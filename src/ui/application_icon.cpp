/*
 * Builds one icon from the files in the :/icons resource folder.
 */
#include "ui/application_icon.h"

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
