#pragma once

#include <string_view>

namespace tintwright {

// Scans that look at eight bytes at a time, for the passes over a whole
// loaded file, where a byte-at-a-time loop is what the load costs.

// The position of the first CR or LF in `bytes`, or its size if none.
std::size_t FindBreakByte(std::string_view bytes);

// The position of the first of two blanks next to each other in `bytes`, or
// its size if none.
std::size_t FindDoubleBlank(std::string_view bytes);

}  // namespace tintwright
