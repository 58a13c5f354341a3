// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/previews.h"

#include <gtest/gtest.h>

#include "error_message.h"

namespace tintwright {
namespace {

// Three colours, read in full.
EditorState ThreeColorPalette() {
  EditorState state;
  // The count must equal the size of Palette, or the preview treats the palette as not read in
  // full. Colours hold red in the low byte, so 0x0000FF is red.
  state.PaletteCount = 3;
  state.Palette = {0x000000, 0x0000FF, 0xFFFFFF};
  return state;
}

// A number outside 0 to 2 and an empty text both show nothing, without an error.
TEST(PreviewPaletteColor, ShowsTheColourOfANumberInThePalette) {
  const EditorState state = ThreeColorPalette();
  const struct {
    std::string typed;
    std::optional<Color> shown;
  } cases[] = {
      {"1", 0x0000FF},     {"2", 0xFFFFFF},      {" 0", 0x000000},   {"$2", 0xFFFFFF},
      {"3", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PreviewPaletteColor(state, c.typed), c.shown) << c.typed;
}

// A lone sign is an error, and so is a blank after the number, although a blank before it is
// accepted.
TEST(PreviewPaletteColor, ReportsATextThatIsNoNumber) {
  const EditorState state = ThreeColorPalette();
  EXPECT_EQ(ErrorMessage([&] { PreviewPaletteColor(state, "-"); }),
            "'-' is not a valid integer value");
  EXPECT_EQ(ErrorMessage([&] { PreviewPaletteColor(state, "1 "); }),
            "'1 ' is not a valid integer value");
}

TEST(PreviewPaletteColor, ShowsNothingWhileThePaletteWasNotReadInFull) {
  EditorState state = ThreeColorPalette();
  // Two colours now stand against a count of three. Colour 1 is still in the list, yet it is not
  // shown.
  state.Palette.pop_back();
  EXPECT_EQ(PreviewPaletteColor(state, "1"), std::nullopt);
  // The palette is checked before the text is read, so "x" raises no error here.
  EXPECT_EQ(PreviewPaletteColor(state, "x"), std::nullopt);  // not even reported
  EXPECT_EQ(PreviewPaletteColor(EditorState{}, "0"), std::nullopt);
}

// Only the upper limit is checked: -1 passes and its low byte, 255, is used. "$10", " 2" and "+3"
// read as 16, 2 and 3, giving 0x030210. Unlike in PreviewPaletteColor, a text that is no number
// shows nothing and raises no error.
TEST(PreviewNewColor, ShowsTheTypedColourWhileEveryValueIsBelow256) {
  const struct {
    std::string red, green, blue;
    std::optional<Color> shown;
  } cases[] = {
      {"255", "0", "0", 0x0000FF},     {"0", "0", "255", 0xFF0000},
      {"-1", "0", "0", 0x0000FF},      {"$10", " 2", "+3", 0x030210},
      {"300", "0", "0", std::nullopt}, {"0", "256", "0", std::nullopt},
      {"0", "0", "256", std::nullopt}, {"", "0", "0", std::nullopt},
      {"1x", "0", "0", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreviewNewColor(c.red, c.green, c.blue), c.shown)
        << c.red << "," << c.green << "," << c.blue;
  }
}

}  // namespace
}  // namespace tintwright
