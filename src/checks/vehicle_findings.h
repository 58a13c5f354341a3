// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "checks/game_reading.h"
#include "checks/table_check.h"
#include "document/editor_state.h"

namespace tintwright {

// Vehicle lines the editor takes for a vehicle of the box that the game
// reads as another vehicle, or as none. Needs the "car" line.
void AddVehiclePositionFindings(const EditorState& state, const GameReading& game,
                                std::vector<Finding>& findings);

// When most of the lines the editor takes for the vehicles of the box name
// vehicles the box does not know, the table is one of another game, and
// every other finding about its vehicles follows from that. It stands on the
// table's first line, ahead of them. It counts the lines the table has, which
// may end before the box does. Needs the "car" line.
std::optional<Finding> AnotherGameFinding(const EditorState& state, const GameReading& game);

// A table of the earlier game of the series has about half as many
// vehicle lines, some of whose names this game shares: the editor takes
// nearly every line for another vehicle, and the table ends long before the
// box does. When the game reads fewer than two thirds as many vehicle lines
// as the box has vehicles, and at least a quarter of them name a vehicle of
// this game and at least a quarter one it does not know, one finding says
// so on the table's first line instead of one per line. (A table of this
// game cut short names hardly any unknown vehicle; one of a game with other
// vehicles names hardly any known one.)
std::optional<Finding> EarlierGameFinding(const EditorState& state, const GameReading& game);

// What the game ignores on the vehicle line with this index, colour numbers
// its palette lacks, and pairs the editor takes otherwise than the game reads
// them.
void AddVehicleLineFindings(const LineDocument& document, const GameReading& game, int line,
                            std::vector<Finding>& findings);

}  // namespace tintwright
