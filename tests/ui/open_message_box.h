#pragma once

#include <QApplication>
#include <QMessageBox>

namespace tintwright {

// The message box on the screen now, if any.
inline QMessageBox* OpenMessageBox() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

}  // namespace tintwright
