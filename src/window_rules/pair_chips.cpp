// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/pair_chips.h"

#include "document/color.h"
#include "document/fields.h"
#include "document/integer_text.h"
#include "window_rules/accessible_names.h"

namespace tintwright {
namespace {

// Turns the text of a pair list cell into a palette colour, a greyed form of it or a spoken
// description. The chip and the description find their entry through the same parse, so a cell is
// described with a colour exactly when it has a chip.
std::optional<std::int32_t> CellNumber(std::span<const Color> palette, std::string_view text) {
  const std::string number = TrimField(text);
  if (!IsInteger(number)) return std::nullopt;
  const std::int32_t n = IntegerText(number);
  // Callers index the palette with the result unchecked, so it has to lie in 0 to size - 1; an
  // empty palette accepts nothing.
  if (n < 0 || static_cast<std::size_t>(n) >= palette.size()) return std::nullopt;
  return n;
}

}  // namespace

std::optional<Color> ChipColor(std::span<const Color> palette, std::string_view cell_text) {
  const auto number = CellNumber(palette, cell_text);
  if (!number) return std::nullopt;
  return palette[static_cast<std::size_t>(*number)];
}

Color GreyedChip(Color color) {
  // The weights of the usual lightness formula, in 32ths.
  const int grey = (RedOf(color) * 11 + GreenOf(color) * 16 + BlueOf(color) * 5) / 32;
  // Black gives (0 + 192) / 2 = 96 and white (255 + 192) / 2 = 223.
  const int greyed = (grey + 192) / 2;
  return MakeColor(greyed, greyed, greyed);
}

std::string PairCellDescription(std::string_view hint, std::span<const Color> palette,
                                std::string_view cell_text) {
  std::string description(hint);
  const auto number = CellNumber(palette, cell_text);
  if (!number) return description;
  if (!description.empty()) description += ' ';
  return description + ShownColorText(palette[static_cast<std::size_t>(*number)], *number);
}

}  // namespace tintwright
