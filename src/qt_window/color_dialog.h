// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColorDialog>
#include <memory>
#include <optional>

#include "document/color.h"

namespace tintwright {

// Qt's own colour dialog on `current`, modal to the window that has the
// keyboard, with its screen picker, its red/green/blue and hue fields and
// its "#rrggbb" field: the same dialog on every desktop, so its keys are
// the same everywhere.
std::unique_ptr<QColorDialog> MakeColorDialog(Color current);

// Runs the dialog; the colour on OK, nothing on Cancel.
std::optional<Color> ChosenColor(QColorDialog& dialog);

}  // namespace tintwright
