// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace tintwright {

// The editor's icon, built into the program at the sizes the desktop entry
// installs, so the window shows the same picture as the menu.
QIcon ApplicationIcon();

}  // namespace tintwright
