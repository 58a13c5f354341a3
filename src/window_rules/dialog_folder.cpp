// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/dialog_folder.h"

#include <system_error>

namespace tintwright {

// The order is a ranking, since InitialDialogFolder takes the first folder that exists: the Steam
// library comes before the Wine folders. Nothing is checked on disk here.
std::vector<std::filesystem::path> GameDataFolders(const std::filesystem::path& home) {
#ifdef _WIN32
  (void)home;
  return {R"(C:\program files\rockstar games\grand theft auto vice city\data)"};
#else
  const std::filesystem::path game = "Grand Theft Auto Vice City";
  const std::filesystem::path wine_drive = home / ".wine" / "drive_c";
  return {
      home / ".local/share/Steam/steamapps/common" / game / "data",
      wine_drive / "Program Files/Rockstar Games" / game / "data",
      wine_drive / "Program Files (x86)/Rockstar Games" / game / "data",
  };
#endif
}

std::filesystem::path InitialDialogFolder(const std::filesystem::path& home) {
  for (const auto& folder : GameDataFolders(home)) {
    std::error_code error;
    // With an error code passed in, a missing or unreadable folder counts as false instead of
    // throwing, so the search goes on to the next.
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return {};
}

}  // namespace tintwright
