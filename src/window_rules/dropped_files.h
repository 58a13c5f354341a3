// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <vector>

namespace tintwright {

// One thing dragged onto the window, as the desktop hands it over.
struct DroppedItem {
  bool local_file = false;  // a path on this computer rather than another address
  bool folder = false;
  std::filesystem::path path;
};

// The table to load from what was dropped: one local file, loaded as if
// chosen in the open dialog. Anything else throws an EditorError that says
// in Russian what can be dropped.
std::filesystem::path DroppedTable(const std::vector<DroppedItem>& dropped);

}  // namespace tintwright
