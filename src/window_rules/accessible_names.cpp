// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/accessible_names.h"

#include <algorithm>

namespace tintwright {

std::optional<std::string_view> AccessibleNameOf(std::string_view control) {
  const auto found =
      std::find_if(AccessibleNames.begin(), AccessibleNames.end(),
                   [&](const AccessibleName& entry) { return entry.control == control; });
  if (found == AccessibleNames.end()) return std::nullopt;
  return found->name;
}

std::string StatusTextName(std::string_view what, std::string_view text) {
  std::string name(what);
  if (text.empty()) return name;
  name += ": ";
  for (const char c : text) name += c == '\n' ? ' ' : c;
  return name;
}

std::string ShownColorText(std::optional<Color> color, std::optional<std::int32_t> number) {
  if (!color) return "Цвет ещё не показан.";
  std::string text = "Показан цвет";
  if (number) text += " номер " + std::to_string(*number);
  text += ": красный " + std::to_string(RedOf(*color)) + ", зелёный " +
          std::to_string(GreenOf(*color)) + ", синий " + std::to_string(BlueOf(*color)) + ".";
  return text;
}

}  // namespace tintwright
