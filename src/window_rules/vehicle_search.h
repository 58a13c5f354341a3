// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tintwright {

// What the vehicle box shows after a typed character found a vehicle: the
// text as typed followed by the rest of the vehicle's name, the rest
// selected so that the next character replaces it.
struct TypedVehicle {
  int item = 0;
  std::u16string text;
  std::size_t selection_start = 0;  // the selection runs to the end of text
};

// The box's own search as the user types into it: the text up to the start
// of the selection (all of it when nothing is selected), followed by the
// typed character, is looked up as the start of a vehicle name, ignoring
// case; the first such vehicle of VehicleTable wins. Nothing when no name
// starts so, and the character is then typed as usual.
std::optional<TypedVehicle> FindTypedVehicle(std::u16string_view text,
                                             std::optional<std::size_t> selection_start,
                                             char16_t typed);

}  // namespace tintwright
