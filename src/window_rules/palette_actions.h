// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/recolor.h"

namespace tintwright {

// The palette window's recolour action on the row under the cursor: whether
// it can run, and its tooltip (UTF-8), which says why not when it cannot.
struct RecolorAction {
  bool enabled = false;
  std::string tip;

  friend bool operator==(const RecolorAction&, const RecolorAction&) = default;
};

// For the colour under the cursor, none while there is no row there.
RecolorAction RecolorActionOf(const EditorState& state, std::optional<int> number);

// One entry of a palette row's context menu, top to bottom: the recolour
// action, then the vehicles that use the colour, each of which chooses that
// vehicle, under a heading that cannot be chosen.
struct RowMenuItem {
  enum class Kind { kRecolor, kHeading, kVehicle };
  Kind kind = Kind::kHeading;
  std::string text;  // UTF-8
  bool enabled = false;
  std::string tip;
  int vehicle = -1;  // the box's index, for kVehicle

  friend bool operator==(const RowMenuItem&, const RowMenuItem&) = default;
};

// `vehicles`: the box's indices of the vehicles that use the colour, in
// the box's order (ColorUsers::VehiclesOf).
std::vector<RowMenuItem> PaletteRowMenu(const RecolorAction& recolor,
                                        const std::vector<int>& vehicles);

}  // namespace tintwright
