// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/beside_owner.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "window_rules/window_placement.h"

namespace tintwright {
namespace {

ScreenRect Of(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

void PlaceBesideOwner(QWidget& window, QSize wanted, QSize least) {
  const QWidget& owner = *window.parentWidget()->window();
  // A tool window not yet shown has no frame to ask for; the window manager
  // gives it the one of its kind it gives the main window.
  const QMargins frame =
      owner.windowHandle() != nullptr ? owner.windowHandle()->frameMargins() : QMargins();
  const int frame_width = frame.left() + frame.right();
  const int frame_height = frame.top() + frame.bottom();
  const ScreenRect placed =
      PlaceBeside(Of(owner.screen()->availableGeometry()), Of(owner.frameGeometry()),
                  {wanted.width() + frame_width, wanted.height() + frame_height},
                  {least.width() + frame_width, least.height() + frame_height});
  window.resize(placed.width - frame_width, placed.height - frame_height);
  window.move(placed.x, placed.y);
}

}  // namespace tintwright
