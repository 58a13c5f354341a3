// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table dragged from the file manager onto the window is loaded as the
// open dialog's choice is; see DroppedTable for what is refused.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>

#include "qt_window/poging4.h"
#include "qt_window/screen_text.h"
#include "window_rules/dropped_files.h"

namespace tintwright {

// Whatever names files is let in, so that a drop the load refuses says why.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// A text field would type a dropped file's path; files go to the window,
// which the toolkit offers a drag its field lets pass.
bool TForm1::DroppedOnField(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  if (qobject_cast<QLineEdit*>(watched) == nullptr) return false;
  auto& drag = static_cast<QDropEvent&>(*event);
  if (!drag.mimeData()->hasUrls()) return false;
  drag.ignore();
  return true;
}

void TForm1::dropEvent(QDropEvent* event) {
  std::vector<DroppedItem> dropped;
  for (const QUrl& url : event->mimeData()->urls()) {
    DroppedItem& item = dropped.emplace_back();
    item.local_file = url.isLocalFile();
    if (!item.local_file) continue;
    item.path = FilePath(url.toLocalFile());
    item.folder = QFileInfo(url.toLocalFile()).isDir();
  }
  event->acceptProposedAction();
  LoadTable([&]() -> std::optional<QString> { return PathOnScreen(DroppedTable(dropped)); });
}

}  // namespace tintwright
