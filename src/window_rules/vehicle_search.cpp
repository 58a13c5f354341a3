// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/vehicle_search.h"

#include "document/ascii.h"
#include "document/table_reading.h"

namespace tintwright {
namespace {

// Vehicle names are ASCII, so folding ASCII letters is all the case
// blindness a match can need.
bool StartsWithIgnoringCase(std::string_view name, std::u16string_view prefix) {
  if (prefix.size() > name.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (FoldAsciiCase<char16_t>(static_cast<unsigned char>(name[i])) != FoldAsciiCase(prefix[i]))
      return false;
  }
  return true;
}

}  // namespace

std::optional<TypedVehicle> FindTypedVehicle(std::u16string_view text,
                                             std::optional<std::size_t> selection_start,
                                             char16_t typed) {
  std::u16string search(text.substr(0, selection_start.value_or(text.size())));
  search += typed;
  for (std::size_t item = 0; item < VehicleTable.size(); ++item) {
    const std::string_view name = VehicleTable[item];
    if (!StartsWithIgnoringCase(name, search)) continue;
    TypedVehicle found{static_cast<int>(item), search, search.size()};
    for (const char rest : name.substr(search.size())) found.text += static_cast<char16_t>(rest);
    return found;
  }
  return std::nullopt;
}

}  // namespace tintwright
