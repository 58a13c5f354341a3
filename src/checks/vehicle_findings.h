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
// table's first line, ahead of them. Needs the "car" line.
std::optional<Finding> AnotherGameFinding(const EditorState& state, const GameReading& game);

// What the game ignores on the vehicle line with this index, colour numbers
// its palette lacks, and pairs the editor takes otherwise than the game reads
// them.
void AddVehicleLineFindings(const LineDocument& document, const GameReading& game, int line,
                            std::vector<Finding>& findings);

}  // namespace tintwright
