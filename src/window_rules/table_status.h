// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace tintwright {

// What the status bar says about the loaded table, in UTF-8: that the game
// reads it as the editor does, or how many places they part in, and first of
// all when it seems to be a table of another game; it names the key that
// lists the places.
std::string StatusSummary(std::size_t finding_count, bool another_game);

}  // namespace tintwright
