#pragma once

#include <vector>

#include "checks/game_reading.h"
#include "checks/table_check.h"
#include "document/editor_state.h"

namespace tintwright {

// Vehicle lines the editor takes for a vehicle of the box that the game
// reads as another vehicle, or as none. Needs the "car" line.
void AddVehiclePositionFindings(const EditorState& state, const GameReading& game,
                                std::vector<Finding>& findings);

// Pairs of the game's vehicle lines that the game ignores, and colour
// numbers its palette lacks.
void AddVehiclePairFindings(const LineDocument& document, const GameReading& game,
                            std::vector<Finding>& findings);

}  // namespace tintwright
