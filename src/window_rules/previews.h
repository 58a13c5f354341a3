// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "document/editor_state.h"

namespace tintwright {

// The colour a palette number names, as far as the palette was read: nothing
// for a number outside Palette. Throws NotAnInteger for a text that is not a
// number.
std::optional<Color> PaletteColorOf(const EditorState& state, const std::string& number);

// The swatch over a colour number edit, as the user types: the palette
// colour of the typed number. Nothing for an empty text, a palette that was
// not read in full, or a number outside it. Throws NotAnInteger for a text
// that is not a number, on every key release while it stays so.
std::optional<Color> PreviewPaletteColor(const EditorState& state, const std::string& typed);

// The swatch over the red, green and blue edits: their colour, each value
// taken as its low 8 bits. Nothing while any text is not an integer or any
// value is 256 or more.
std::optional<Color> PreviewNewColor(const std::string& red, const std::string& green,
                                     const std::string& blue);

}  // namespace tintwright
