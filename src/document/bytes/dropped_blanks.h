// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tintwright {

// The blanks HalveBlankRuns drops from a line, kept as a record of a few
// bytes per run so the halving can be taken back without a copy of the
// line: each run's place in the halved text and how many blanks it lost.

// Appends to `record` what halving `bytes` would drop, nothing when it
// would drop none, and returns how many blanks that is.
std::size_t RecordDroppedBlanks(std::string_view bytes, std::string& record);

// How many blanks a record puts back.
std::size_t DroppedBlankCount(std::string_view record);

// Puts the blanks of `record` back where they were: the first `halved`
// bytes of `bytes` hold the halved text, and `bytes` is as long as the text
// before halving (`halved` + DroppedBlankCount). Widens in place.
void RestoreDroppedBlanks(std::span<char> bytes, std::size_t halved, std::string_view record);

}  // namespace tintwright
