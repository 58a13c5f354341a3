// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

#include "checks/game_reading.h"
#include "checks/table_check.h"

namespace tintwright {

// The editor splits a vehicle line at its commas, the game at blanks and
// commas alike, so a name or a pair written with a blank ("cheetah 35,31",
// "62,1 75,1") shifts the editor's rows against the game's pairs. Adds one
// finding when the pairs the editor takes from the line differ from the
// pairs the game reads, unless the ignored-pairs finding already tells the
// difference.
void AddListedPairFinding(std::string_view line, const GameVehicleLine& vehicle,
                          std::vector<Finding>& findings);

}  // namespace tintwright
