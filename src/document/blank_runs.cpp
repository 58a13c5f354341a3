// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/blank_runs.h"

#include "document/bytes/byte_scan.h"

namespace tintwright {

// Halving only ever shortens a line, so it is done where the bytes lie.
void CollapseDoubleBlanks(LineDocument& document) {
  for (const int line : document.LinesMatching(1, 2, FindDoubleBlank)) {
    document.HalveBlanks(line);
  }
}

}  // namespace tintwright
