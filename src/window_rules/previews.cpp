// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/previews.h"

#include "document/color.h"
#include "document/integer_text.h"
#include "document/palette.h"
#include "editing/palette_colors.h"

namespace tintwright {

std::optional<Color> PaletteColorOf(const EditorState& state, const std::string& number) {
  const std::int32_t index = IntegerText(number);
  if (index < 0 || static_cast<std::size_t>(index) >= state.Palette.size()) return std::nullopt;
  return state.Palette[static_cast<std::size_t>(index)];
}

// Read in full, the palette holds PaletteCount colours, so PaletteColorOf
// bounds the number by PaletteCount here.
std::optional<Color> PreviewPaletteColor(const EditorState& state, const std::string& typed) {
  if (typed.empty() || !PaletteIsConsistent(state)) return std::nullopt;
  return PaletteColorOf(state, typed);
}

std::optional<Color> PreviewNewColor(const std::string& red, const std::string& green,
                                     const std::string& blue) {
  if (!IsColorComponent(red) || !IsColorComponent(green) || !IsColorComponent(blue))
    return std::nullopt;
  return MakeColor(IntegerText(red), IntegerText(green), IntegerText(blue));
}

}  // namespace tintwright
