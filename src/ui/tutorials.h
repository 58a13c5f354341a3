#pragma once

#include <filesystem>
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

// The desktop had no program to show the help page at `page`: without a
// word the menu item would seem to do nothing.
EditorError HelpPageNotOpened(const std::filesystem::path& page);

}  // namespace tintwright
