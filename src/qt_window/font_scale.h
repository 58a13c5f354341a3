// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tintwright {

// Sizes the fonts `window` and its controls were given by LayoutPointSize
// for the density the widgets see, so texts and boxes scale together; at 96
// dots per inch, where Qt puts every screen's widgets unless told otherwise,
// nothing changes.
void FitFontsToTheLayout(QWidget& window);

}  // namespace tintwright
