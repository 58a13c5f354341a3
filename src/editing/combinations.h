// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/editor_state.h"
#include "editing/prompts.h"

namespace tintwright {

// Points VehicleLine at the chosen vehicle's line and lists that line's
// PairRows into Rows. A line with an odd number of commas cannot be split
// into pairs: it lists nothing and throws NotAnInteger for the half-count
// ("2.5"). A last row without its second number stays listed, and
// ListIndexOutOfBounds is thrown for the missing field.
void ListCombinations(EditorState& state, int chosen_vehicle);

// Appends ", first,second" to the chosen vehicle's line after the user
// confirms, if both numbers are below PaletteCount (negative ones pass) and
// the palette was read in full. Throws NotAnInteger for a text that is not
// a number. Does nothing while no vehicle is chosen.
void AddTypedCombination(EditorState& state, Prompts& prompts, int chosen_vehicle,
                         const std::string& first, const std::string& second);

// Removes every whole-pair occurrence of the last clicked pair from the
// chosen vehicle's line after the user confirms, if the palette was read in
// full. Does nothing while no vehicle is chosen.
void DeletePickedCombination(EditorState& state, Prompts& prompts, int chosen_vehicle);

}  // namespace tintwright
