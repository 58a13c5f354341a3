// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace tintwright::bench {

// A carcols-shaped text of about `size` bytes: a comment header, the 95
// colours of the palette from line 31, "car" on line 130, then the vehicle
// lines, repeated as a block until the size is reached. Some lines hold
// blank runs, and the vehicle lines end in a mix of CR LF, LF and CR.
std::string CarcolsSample(std::size_t size);

// The same layout with vehicle 0's line holding pairs up to `line_size`
// bytes, as a generated or damaged table can have.
std::string CarcolsWithLongLine(std::size_t line_size);

}  // namespace tintwright::bench
