#pragma once

#include <span>

namespace tintwright {

// Whether the editor was started to print its version instead of opening its
// window. It takes no other argument; the toolkit's own (such as -platform)
// may stand beside this one.
bool AsksForVersion(std::span<const char* const> arguments);

}  // namespace tintwright
