// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/new_color_pick.h"

#include "window_rules/previews.h"

namespace tintwright {

// Converts both ways between the texts of three number fields and one colour.
Color ColorToPick(const std::string& red, const std::string& green, const std::string& blue,
                  std::optional<Color> previewed) {
  // Fields that make a colour win over the previewed one; 0 is black, used when both are absent.
  return PreviewNewColor(red, green, blue).value_or(previewed.value_or(0));
}

ColorFieldTexts FieldTextsOf(Color color) {
  return {std::to_string(RedOf(color)), std::to_string(GreenOf(color)),
          std::to_string(BlueOf(color))};
}

}  // namespace tintwright
