// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tintwright {

// Keeps a window that is about to be shown centred on its screen by its
// frame as the window manager draws it, title bar and borders included, not
// by its client area alone. It is placed once when shown and again when its
// frame becomes known; after that the user may move it.
void CentreByFrame(QWidget& window);

}  // namespace tintwright
