// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "checks/table_check.h"

namespace tintwright {

// What the status bar says about the loaded table, in UTF-8: that the game
// reads it as the editor does, or how many places they part in, and first of
// all when it seems to be a table of another game; it names the key that
// lists the places.
std::string StatusSummary(std::size_t finding_count, bool another_game);

// One place where they part, for the status bar's tooltip, in the words of
// the findings window, in the document's code page since the text may quote
// the file.
std::string FindingLine(const Finding& finding);

}  // namespace tintwright
