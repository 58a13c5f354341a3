#pragma once

#include <string>
#include <string_view>

namespace tintwright {

// The two help pages, in the tutorials folder beside the editor.
inline constexpr std::string_view CombinationsTutorial = "comctrl.html";
inline constexpr std::string_view ColorsTutorial = "colctrl.html";

// The address the Windows shell is handed for a help page: "file:///", the
// start folder as the system names it (a drive root keeps its backslash, so
// "C:\" gives two in a row), then "\tutorials\" and the page.
std::string WindowsTutorialAddress(std::string_view start_dir, std::string_view page);

}  // namespace tintwright
