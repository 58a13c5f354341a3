// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "document/color.h"

namespace tintwright {

// The colour the colour dialog for the new colour opens on: the one the red,
// green and blue fields make, read as their preview reads them; while they
// make none, the colour their preview shows; before any, black.
Color ColorToPick(const std::string& red, const std::string& green, const std::string& blue,
                  std::optional<Color> previewed);

// What a colour chosen in the dialog puts into the red, green and blue
// fields: the three numbers, in plain decimal as a user types them.
struct ColorFieldTexts {
  std::string red;
  std::string green;
  std::string blue;

  friend bool operator==(const ColorFieldTexts&, const ColorFieldTexts&) = default;
};

ColorFieldTexts FieldTextsOf(Color color);

}  // namespace tintwright
