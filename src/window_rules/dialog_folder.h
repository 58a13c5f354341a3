// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <vector>

namespace tintwright {

// Where the game keeps carcols.dat, in the places it is usually installed:
// on Windows its own installer's folder; elsewhere the default Steam
// library and the default Wine prefix (under both spellings of
// "Program Files"), all below the user's home folder.
std::vector<std::filesystem::path> GameDataFolders(const std::filesystem::path& home);

// The folder the open and save dialogs start in: the first of
// GameDataFolders that exists, or the empty path, which leaves the dialog
// in the current folder.
std::filesystem::path InitialDialogFolder(const std::filesystem::path& home);

}  // namespace tintwright
