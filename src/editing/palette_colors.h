// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "document/editor_state.h"
#include "document/table_reading.h"
#include "editing/prompts.h"

namespace tintwright {

// Colours 0..94 are the game's own and cannot be deleted.
inline constexpr int GameColorCount = 95;

// The "car" line and the vehicle lines after it: where a colour in use
// would be named.
inline constexpr int CombinationSectionSpan = static_cast<int>(VehicleTable.size()) + 1;

// Whether a typed red, green or blue is one a colour can be made of: an
// integer below 256 (negative ones pass, as the add-colour button lets them).
bool IsColorComponent(const std::string& text);

// After the user confirms, inserts "R,G,B # N Userdefined color" after the
// last palette line, the texts as typed, if each is an integer below 256
// (negative ones pass). VehicleLine moves down by one with the vehicle lines.
void AddPaletteColor(EditorState& state, Prompts& prompts, const std::string& red,
                     const std::string& green, const std::string& blue);

// Deletes the palette line of a user-added colour that no vehicle line
// names, tells the user the numbers after it moved down, then halves blank
// runs and rebuilds the palette. VehicleLine moves up by one with the vehicle
// lines. Throws NotAnInteger for a text that is not a number.
void DeletePaletteColor(EditorState& state, Prompts& prompts, const std::string& number);

// What the add-colour button does: nothing unless all three texts are
// integers; otherwise AddPaletteColor, then a blank-run pass and a rebuild
// whatever the user answered.
void AddTypedColor(EditorState& state, Prompts& prompts, const std::string& red,
                   const std::string& green, const std::string& blue);

// What the delete-colour button does: nothing unless the text is an
// integer; otherwise DeletePaletteColor, then a blank-run pass and a rebuild
// whether or not the colour was deleted.
void DeleteTypedColor(EditorState& state, Prompts& prompts, const std::string& number);

}  // namespace tintwright
