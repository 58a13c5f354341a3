// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

namespace tintwright {

// Puts a tool window of the main window on the main window's screen beside
// it (PlaceBeside), at `wanted` or smaller, not below `least` (both without
// the frame, which is taken to be the main window's).
void PlaceBesideOwner(QWidget& window, QSize wanted, QSize least);

}  // namespace tintwright
