// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include "document/editor_state.h"

namespace tintwright {

// Loads a file and points VehicleLine at the chosen vehicle's line of the
// new text, so a pair edit right after a load never lands on the line the
// vehicle had in the previous file. This holds even when the load stops in
// the palette, since the "car" line has been found by then.
void OpenDocument(EditorState& state, const std::filesystem::path& path, int chosen_vehicle);

}  // namespace tintwright
