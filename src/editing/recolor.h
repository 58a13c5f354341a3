// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/editor_state.h"

namespace tintwright {

// Why a colour cannot be given new red, green and blue.
enum class RecolorRefusal {
  kNoSuchColor,  // the number is outside the palette
  kNotRead,      // the last rebuild stopped before the colour's line
  kUnreadable,   // the line does not read as a colour
};

// Whether colour `number` can be recoloured: only a colour the editor read
// from its line, since only there does it know where the three numbers are.
std::optional<RecolorRefusal> RecolorRefusalOf(const EditorState& state, int number);

// A palette line that reads as a colour, with its red, green and blue numbers
// written over by `color`'s in plain decimal. Every byte around the three
// numbers stays: the blanks before them, the commas and blanks between them,
// and whatever follows blue (its comment). Blue is replaced up to where the
// reading cuts it, however long it was, so the line reads back as `color`.
std::string RecoloredLine(std::string_view line, Color color);

// Rewrites the line of colour `number` to read as `color` and sets the
// palette entry to it; nothing else is read again, since no line moved.
// Does nothing for a colour RecolorRefusalOf refuses.
void RecolorPaletteColor(EditorState& state, int number, Color color);

}  // namespace tintwright
