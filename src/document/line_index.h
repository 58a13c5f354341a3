// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintwright {

// Line numbers are 32-bit and some come straight from the window (the
// vehicle box's index). Sums of them wrap around as machine integers do
// instead of overflowing: a sum past the int range comes out negative, or
// beyond any document, and so names no line, which every line operation
// already takes in its stride.
inline int AddToLine(int line, int offset) {
  return static_cast<int>(static_cast<unsigned>(line) + static_cast<unsigned>(offset));
}

}  // namespace tintwright
