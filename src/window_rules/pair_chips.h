// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/color.h"

namespace tintwright {

// The palette colour a cell of the pair list names, for the chip left of
// its number: none for a text that does not read as a number (trimmed, as a
// click reads it) or a number outside the palette. Looks up one entry, so
// it costs the same on a palette of any size.
std::optional<Color> ChipColor(std::span<const Color> palette, std::string_view cell_text);

// A greyed row's chip: the colour's grey of the same lightness, halfway to
// the light grey of greyed text, so it reads as greyed beside its number.
Color GreyedChip(Color color);

// What a screen reader hears of a cell besides its number (UTF-8): the
// row's hint, if any, then the colour in the swatches' words.
std::string PairCellDescription(std::string_view hint, std::span<const Color> palette,
                                std::string_view cell_text);

}  // namespace tintwright
