#pragma once

#include <string_view>

namespace tintwright {

// Scans that look at eight bytes at a time, for the passes over a whole
// loaded file, where a byte-at-a-time loop is what the load costs.

// The position of the first CR or LF in `bytes`, or its size if none.
std::size_t FindBreakByte(std::string_view bytes);

// Whether two blanks stand next to each other anywhere in `bytes`.
bool HasDoubleBlank(std::string_view bytes);

}  // namespace tintwright
