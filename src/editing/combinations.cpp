// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/combinations.h"

#include <clocale>
#include <string_view>
#include <vector>

#include "document/ascii.h"
#include "document/editor_error.h"
#include "document/fields.h"
#include "document/integer_text.h"
#include "document/palette.h"
#include "document/table_reading.h"

namespace tintwright {
namespace {

bool MatchesAt(const std::string& text, std::size_t at, const std::string& pattern) {
  return text.size() - at >= pattern.size() &&
         EqualIgnoringAsciiCase(std::string_view(text).substr(at, pattern.size()), pattern);
}

// Half the number of commas. An odd count has no whole half: it is reported
// as the decimal text of the half ("2.5", in the system's decimal separator)
// failing to read as an integer.
int PairsOfCommas(int commas) {
  if (commas % 2 != 0) {
    throw NotAnInteger(std::to_string(commas / 2) + std::localeconv()->decimal_point + "5");
  }
  return commas / 2;
}

// Removes ", first,second" wherever it stands as a whole pair, ignoring case,
// left to right; an occurrence that runs on into a longer number stays.
std::string RemoveWholePairs(const std::string& line, const std::string& pattern) {
  std::string kept;
  kept.reserve(line.size());
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = at + pattern.size();
    if (!pattern.empty() && MatchesAt(line, at, pattern) &&
        (end == line.size() || !IsDecimalDigit(line[end]))) {
      at = end;
    } else {
      kept += line[at++];
    }
  }
  return kept;
}

}  // namespace

void ListCombinations(EditorState& state, int chosen_vehicle) {
  state.VehicleLine = LineOfVehicle(state, chosen_vehicle);
  state.Rows.clear();
  state.VehicleText = state.document.GetLine(state.VehicleLine);
  const int pairs = PairsOfCommas(CountChar(state.VehicleText, ','));
  state.Rows = PairRows(state.VehicleText);
  // The field after a last comma is missing: field 2 * pairs, counted from the name.
  if (pairs > 0 && !state.Rows.back().second) throw ListIndexOutOfBounds(2 * pairs);
}

void AddTypedCombination(EditorState& state, Prompts& prompts, int chosen_vehicle,
                         const std::string& first, const std::string& second) {
  if (!IsVehicle(chosen_vehicle)) return;
  const std::int32_t a = IntegerText(first);
  const std::int32_t b = IntegerText(second);
  if (!PaletteIsConsistent(state) || a >= state.PaletteCount || b >= state.PaletteCount) return;
  if (!prompts.ConfirmPrompt("Are you sure you want to add the combination " + first + "," +
                             second + " for the selected car?")) {
    return;
  }
  state.document.PutLine(state.VehicleLine, state.document.GetLine(state.VehicleLine) + ", " +
                                                std::to_string(a) + "," + std::to_string(b));
  ListCombinations(state, chosen_vehicle);
}

void DeletePickedCombination(EditorState& state, Prompts& prompts, int chosen_vehicle) {
  if (!IsVehicle(chosen_vehicle) || !PaletteIsConsistent(state)) return;
  if (!prompts.ConfirmPrompt("Are you sure you want to delete this combination?")) return;
  const std::string pattern = ", " + state.PickedFirst + "," + state.PickedSecond;
  state.document.PutLine(state.VehicleLine,
                         RemoveWholePairs(state.document.GetLine(state.VehicleLine), pattern));
  ListCombinations(state, chosen_vehicle);
}

}  // namespace tintwright
