// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "checks/game_reading.h"
#include "checks/table_check.h"
#include "document/editor_state.h"

namespace tintwright {

// Palette lines the editor cannot read, and where its colour numbers part
// from the game's: the count, the first colour on another line, and what a
// colour added now would do. Needs the "car" line the layout numbers come
// from.
void AddPaletteFindings(const EditorState& state, const GameReading& game,
                        std::vector<Finding>& findings);

// The finding of palette line `line` (0-based) when the editor cannot read
// it; AddPaletteFindings gives these first, in line order.
std::optional<Finding> UnreadableColorFinding(const EditorState& state, int line);

}  // namespace tintwright
