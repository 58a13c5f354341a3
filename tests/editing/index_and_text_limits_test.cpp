// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Indices at the ends of the int range and texts holding NUL bytes: the
// operations must neither overflow nor cut a message short.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "document/integer_text.h"
#include "document/palette.h"
#include "editing/combinations.h"
#include "editing/palette_colors.h"
#include "error_message.h"
#include "sample_table.h"
#include "scripted_prompts.h"

namespace tintwright {
namespace {

using namespace std::string_literals;

TEST(IndexLimits, AVehicleIndexAtEitherEndOfTheIntRangeNamesNoLine) {
  for (const int chosen : {INT_MAX, INT_MAX - 130, INT_MIN}) {
    SCOPED_TRACE(chosen);
    EditorState state = LoadedSampleTable();
    const std::string before = state.document.Text();
    ListCombinations(state, chosen);
    EXPECT_TRUE(state.Rows.empty());
    EXPECT_EQ(state.VehicleText, "");

    // A colour added and deleted moves the remembered line with the others;
    // it still names no line, so a pair deletion that uses it writes nothing.
    ScriptedPrompts prompts({true, true, true});
    AddTypedColor(state, prompts, "1", "2", "3");
    DeleteTypedColor(state, prompts, "95");
    AddTypedColor(state, prompts, "1", "2", "3");
    const std::string edited = state.document.Text();
    EXPECT_NE(edited, before);
    state.PickedFirst = "34";
    state.PickedSecond = "34";  // on the admiral's line
    DeletePickedCombination(state, prompts, 0);
    EXPECT_EQ(state.document.Text(), edited);
  }
}

TEST(TextLimits, ErrorsQuoteTextsWithNulBytesWhole) {
  EXPECT_EQ(ErrorMessage([] { IntegerText("5\0x"s); }), "'5\0x' is not a valid integer value"s);

  EditorState state = LoadedSampleTable();
  state.document.PutLine(PaletteFirstLine, "1\0 2,3,4"s);
  EXPECT_EQ(ErrorMessage([&] { RebuildPalette(state); }), "'1\0 2' is not a valid integer value"s);
}

}  // namespace
}  // namespace tintwright
