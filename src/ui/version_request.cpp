/*
 * Searches the arguments for one that is exactly --version, in any position; an empty list gives
 * false.
 */
#include "ui/version_request.h"

#include <algorithm>
#include <string_view>

namespace tintwright {

bool AsksForVersion(std::span<const char* const> arguments) {
  return std::ranges::any_of(
      arguments, [](const char* argument) { return std::string_view(argument) == "--version"; });
}

}  // namespace tintwright
