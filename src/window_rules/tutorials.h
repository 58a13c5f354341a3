// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "document/editor_error.h"

namespace tintwright {

// The two help pages, in the tutorials folder beside the editor.
inline constexpr std::string_view CombinationsTutorial = "comctrl.html";
inline constexpr std::string_view ColorsTutorial = "colctrl.html";

// The address the Windows shell is handed for a help page: "file:///", the
// start folder as the system names it (a drive root keeps its backslash, so
// "C:\" gives two in a row), then "\tutorials\" and the page.
std::string WindowsTutorialAddress(std::string_view start_dir, std::string_view page);

// The data folder of an installed editor: data_from_programs (as installed,
// relative to the programs' folder) under the folder the executable is in.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable_folder,
                                          std::string_view data_from_programs);

// The folder whose tutorials/ a help page is opened from. The start folder
// comes first, as for a copy run from its own folder; an installed editor is
// started elsewhere (a menu starts it in the home folder) and finds the page
// in its data folder. When neither has the page, the start folder, where it
// was looked for first. is_file answers for the file system.
bool IsFileOnDisk(const std::filesystem::path& path);
std::filesystem::path TutorialFolder(
    const std::filesystem::path& start_dir, const std::filesystem::path& data_folder,
    std::string_view page,
    const std::function<bool(const std::filesystem::path&)>& is_file = IsFileOnDisk);

// The desktop had no program to show the help page at `page`: without a
// word the menu item would seem to do nothing.
EditorError HelpPageNotOpened(const std::filesystem::path& page);

}  // namespace tintwright
