#pragma once

#include <string>
#include <string_view>

#include "checks/table_check.h"

namespace tintwright {

// What the status bar says about the loaded table, in UTF-8: that the game
// reads it as the editor does, or how many places they part in.
std::string StatusSummary(std::size_t finding_count);

// One place where they part, for the status bar's tooltip, in the
// document's code page since the text may quote the file.
std::string FindingLine(const Finding& finding);

// The tooltip of a combination row the game never reads, in UTF-8.
inline constexpr std::string_view IgnoredPairHint =
    "Игра не читает эту комбинацию: она берет у машины не больше 8 пар.";

}  // namespace tintwright
