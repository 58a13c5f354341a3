// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/new_color_pick.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

TEST(ColorToPick, OpensOnTheTypedColourElseOnThePreviewElseOnBlack) {
  const struct {
    std::string red, green, blue;
    std::optional<Color> previewed;
    Color picked;
  } cases[] = {
      {"32", "30", "105", std::nullopt, 0x00691E20},
      {"32", "30", "105", 0x00FFFFFF, 0x00691E20},
      // Read as the preview reads them: blanks before, hexadecimal, low bits.
      {" 1", "$10", "-1", 0x00FFFFFF, 0x00FF1001},
      // No colour typed: the preview keeps the last one, and so does the dialog.
      {"", "30", "105", 0x00030201, 0x00030201},
      {"300", "0", "0", 0x00030201, 0x00030201},
      {"1x", "0", "0", 0x00030201, 0x00030201},
      {"", "", "", std::nullopt, 0x00000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColorToPick(c.red, c.green, c.blue, c.previewed), c.picked)
        << c.red << "," << c.green << "," << c.blue;
  }
}

TEST(FieldTextsOf, WritesEachComponentInPlainDecimal) {
  const struct {
    Color color;
    ColorFieldTexts texts;
  } cases[] = {
      {0x00691E20, {"32", "30", "105"}},
      {0x00000000, {"0", "0", "0"}},
      {0x00FFFFFF, {"255", "255", "255"}},
      {0x000080FF, {"255", "128", "0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldTextsOf(c.color), c.texts) << c.color;
}

}  // namespace
}  // namespace tintwright
