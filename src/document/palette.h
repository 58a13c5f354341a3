// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "document/editor_state.h"

namespace tintwright {

// Finds the "car" line, derives the layout numbers from it, and reads every
// palette line into a colour. A text without a "car" line has no palette.
// A line that does not read stops the rebuild: the numbers are already set
// and Palette holds the colours so far plus a black entry for that line.
void RebuildPalette(EditorState& state);

// What ends the blue number of a palette line, which a comment may follow in
// the same field ("0\t\t# 0 black").
inline constexpr std::string_view BlueNumberEnds = " \t#";

// The colour of one palette line: red, green, and blue followed by anything.
// Throws the error that stops a rebuild at a line that does not read.
Color ReadPaletteLine(std::string_view line);

// Whether Palette has exactly PaletteCount colours, i.e. the last rebuild
// read every palette line.
bool PaletteIsConsistent(const EditorState& state);

}  // namespace tintwright
