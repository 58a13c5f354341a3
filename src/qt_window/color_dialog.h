// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColorDialog>
#include <memory>
#include <optional>

#include "document/color.h"

namespace tintwright {

// The toolkit's own colour dialog, never the desktop's, so every desktop has
// its screen picker, its red, green, blue and hue, saturation, value fields
// and its #rrggbb field; opened on `initial`. Whatever language its texts
// are in, the #rrggbb field keeps a letter of its own for Alt.
std::unique_ptr<QColorDialog> MakeColorDialog(Color initial);

// Runs the dialog: the colour chosen, or nothing when it was cancelled.
std::optional<Color> ChosenColor(QColorDialog& dialog);

}  // namespace tintwright
