// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/palette_colors.h"

#include <initializer_list>

#include "document/blank_runs.h"
#include "document/integer_text.h"
#include "document/line_index.h"
#include "document/palette.h"

namespace tintwright {
namespace {

// Looks for the digits anywhere in each line's raw text, stopping at the first hit, so a match in
// a vehicle's name counts as well.
bool NamedOnVehicleLines(const EditorState& state, const std::string& digits) {
  for (int i = 0; i < CombinationSectionSpan; ++i) {
    const int line = AddToLine(state.CarLine, i);
    if (state.document.LineView(line).find(digits) != std::string_view::npos) return true;
  }
  return false;
}

// Halving comes first because it rewrites lines; the palette is then rebuilt from the text as it
// finally stands.
void ReadPaletteAgain(EditorState& state) {
  CollapseDoubleBlanks(state.document);
  RebuildPalette(state);
}

}  // namespace

bool IsColorComponent(const std::string& text) {
  // The integer test must come first, since IntegerText throws on other text. "255" passes, "256"
  // does not.
  return IsInteger(text) && IntegerText(text) < 256;
}

void AddPaletteColor(EditorState& state, Prompts& prompts, const std::string& red,
                     const std::string& green, const std::string& blue) {
  for (const std::string* component : {&red, &green, &blue}) {
    if (!IsColorComponent(*component)) return;
  }
  // Colours count from 0, so with 96 colours (0 to 95) the new one is number 96.
  const std::string number = std::to_string(state.PaletteCount);
  if (!prompts.ConfirmPrompt("Are you sure you want to add this color to the colorlist? Its "
                             "number will be " +
                             number)) {
    return;
  }
  const std::string line = red + "," + green + "," + blue + " # " + number + " Userdefined color";
  // VehicleLine moves only if the line really went in. PaletteCount and ColorInsertLine are not
  // updated here; AddTypedColor's rebuild follows for that.
  if (state.document.InsertLine(state.ColorInsertLine, line))
    state.VehicleLine = AddToLine(state.VehicleLine, 1);
}

void DeletePaletteColor(EditorState& state, Prompts& prompts, const std::string& number) {
  const std::int32_t n = IntegerText(number);
  // Negative numbers are refused here too, so past the next check n lies in 95..PaletteCount - 1
  // and names an existing palette line.
  if (n < GameColorCount) {
    prompts.InfoMessage("Sorry, but you canno delete original vice city colors.");
    return;
  }
  if (n >= state.PaletteCount) {
    prompts.InfoMessage("Sorry, but that color does not exist.");
    return;
  }
  // Plain text search: "96" is found inside "196" too, which refuses a
  // deletion that was safe rather than ever allowing one that was not.
  if (NamedOnVehicleLines(state, std::to_string(n))) {
    prompts.InfoMessage("a car is still using that color, cant delete it");
    return;
  }
  state.document.DeleteLine(PaletteFirstLine + n);
  state.VehicleLine = AddToLine(state.VehicleLine, -1);
  prompts.InfoMessage("Color " + number +
                      " deleted from database.\r"
                      "Please keep in mind that all color numbers behind this one go down 1 ID.");
  ReadPaletteAgain(state);
}

void AddTypedColor(EditorState& state, Prompts& prompts, const std::string& red,
                   const std::string& green, const std::string& blue) {
  // Only tests for integers: 300 gets through, AddPaletteColor drops it silently, and the palette
  // is still read again.
  if (!IsInteger(red) || !IsInteger(green) || !IsInteger(blue)) return;
  AddPaletteColor(state, prompts, red, green, blue);
  ReadPaletteAgain(state);
}

void DeleteTypedColor(EditorState& state, Prompts& prompts, const std::string& number) {
  if (!IsInteger(number)) return;
  DeletePaletteColor(state, prompts, number);
  // Not redundant after a deletion, which has already made one pass: a run of eight blanks ends as
  // two, where a refused deletion leaves four.
  ReadPaletteAgain(state);
}

}  // namespace tintwright
