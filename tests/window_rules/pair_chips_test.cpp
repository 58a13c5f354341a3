// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/pair_chips.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/palette.h"

namespace tintwright {
namespace {

// Three entries make 0 to 2 the valid numbers, so 3 is the first one past the end.
const std::vector<Color> kPalette = {MakeColor(0, 0, 0), MakeColor(245, 245, 245),
                                     MakeColor(10, 20, 30)};

// Blanks on either side, a plus sign and a hexadecimal "$" are accepted. Text that is no number,
// or one past the int range such as 2147483648, gives no chip and no error.
TEST(ChipColor, IsThePaletteColourTheCellNames) {
  const struct {
    const char* text;
    std::optional<Color> chip;
  } cases[] = {
      {"0", kPalette[0]},  {"2", kPalette[2]},   {" 1", kPalette[1]},          {"1 ", kPalette[1]},
      {"+2", kPalette[2]}, {"$1", kPalette[1]},  {"3", std::nullopt},          {"-1", std::nullopt},
      {"", std::nullopt},  {"1x", std::nullopt}, {"2147483648", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ChipColor(kPalette, c.text), c.chip) << c.text;
  EXPECT_EQ(ChipColor({}, "0"), std::nullopt);
}

// The greys run from 96 for black to 223 for white, so even black is visibly lightened. Pure red
// gives 139 and pure blue 115: the components do not weigh the same.
TEST(GreyedChip, IsAGreyLighterThanTheColour) {
  const struct {
    Color color;
    int grey;
  } cases[] = {
      {MakeColor(0, 0, 0), 96},
      {MakeColor(255, 255, 255), 223},
      {MakeColor(255, 0, 0), 139},
      {MakeColor(0, 0, 255), 115},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GreyedChip(c.color), MakeColor(c.grey, c.grey, c.grey)) << c.color;
  }
}

// The hint comes first and the colour sentence follows after one blank. A text that names no
// palette colour adds nothing, leaving the hint alone or an empty description.
TEST(PairCellDescription, SaysTheColourAsTheSwatchesDo) {
  const struct {
    const char* hint;
    const char* text;
    std::string description;
  } cases[] = {
      {"", "2", "Показан цвет номер 2: красный 10, зелёный 20, синий 30."},
      {"Игра не читает эту пару.", " 1",
       "Игра не читает эту пару. Показан цвет номер 1: красный 245, зелёный 245, синий 245."},
      {"", "7", ""},
      {"Игра не читает эту пару.", "x", "Игра не читает эту пару."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PairCellDescription(c.hint, kPalette, c.text), c.description) << c.text;
  }
}

}  // namespace
}  // namespace tintwright
