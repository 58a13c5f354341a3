// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/version_request.h"

#include <algorithm>
#include <string_view>

namespace tintwright {

bool AsksForVersion(std::span<const char* const> arguments) {
  return std::ranges::any_of(
      arguments, [](const char* argument) { return std::string_view(argument) == "--version"; });
}

}  // namespace tintwright
