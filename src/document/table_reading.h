// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "document/editor_state.h"
#include "document/line_index.h"

// The editor's reading of the vehicle lines, which every part that speaks of
// them shares: which line is which vehicle of the box, and the pairs a
// vehicle line lists. It goes by the "car" line and fixed distances only.
namespace tintwright {

// The vehicles of the game in the order of their lines after "car": vehicle
// i is on line CarLine + 1 + i. These are the names the vehicle box shows;
// the editor itself never compares them with the file.
inline constexpr std::array<std::string_view, 103> VehicleTable = {
    "admiral",  "ambulan",  "angel",    "baggage",  "banshee",  "barracks", "benson",   "bfinject",
    "blistac",  "bloodra",  "bloodrb",  "bobcat",   "boxville", "burrito",  "bus",      "cabbie",
    "caddy",    "cheetah",  "coach",    "coastg",   "comet",    "cuban",    "deluxo",   "dinghy",
    "enforcer", "esperant", "faggio",   "fbicar",   "fbiranch", "firetruk", "flatbed",  "freeway",
    "gangbur",  "glendale", "greenwoo", "hermes",   "hotrina",  "hotrinb",  "hotring",  "hunter",
    "idaho",    "infernus", "jetmax",   "kaufman",  "landstal", "linerun",  "lovefist", "manana",
    "marquis",  "maverick", "mesa",     "moonbeam", "mrwhoop",  "MULE",     "oceanic",  "packer",
    "patriot",  "pcj",      "peren",    "pheonix",  "pizzaboy", "police",   "polmav",   "pony",
    "predator", "rancher",  "rcbandit", "rcbaron",  "rcraider", "rcgoblin", "reefer",   "regina",
    "rio",      "romero",   "rumpo",    "sabre",    "sabretur", "sanchez",  "sandking", "seaspar",
    "securica", "sentinel", "sentxs",   "skimmer",  "spand",    "sparrow",  "speeder",  "squalo",
    "stallion", "stinger",  "stretch",  "taxi",     "topfun",   "trash",    "tropic",   "vcnmav",
    "vicechee", "virgo",    "voodoo",   "walton",   "washing",  "yankee",   "zebra",
};

// The name the game's own files give vehicle i of the box, which the game
// looks vehicles up by (without regard to case). The box shortens one of
// them.
inline constexpr std::size_t PcjVehicle = 57;
inline constexpr std::array<std::string_view, 103> GameVehicleNames = [] {
  static_assert(VehicleTable[PcjVehicle] == "pcj");
  auto names = VehicleTable;
  names[PcjVehicle] = "pcj600";
  return names;
}();

// The vehicle box's item index when no vehicle is chosen.
inline constexpr int NoVehicle = -1;

// Whether the vehicle box's item index names a vehicle of VehicleTable.
bool IsVehicle(int chosen_vehicle);

// The line of vehicle i of the vehicle box: the lines after "car" follow the
// box's order.
inline int LineOfVehicle(const EditorState& state, int chosen_vehicle) {
  return AddToLine(chosen_vehicle, AddToLine(state.CarLine, 1));
}

// The editor's rows for a vehicle line: its comma-separated fields after the
// name, two by two, one row for every two commas (an odd last comma is left
// over). A line that ends in a comma has no field after it, so its last row
// has no second number.
std::vector<CombinationRow> PairRows(std::string_view line);

// Whether the line's commas come in twos, so that the combination list shows
// its PairRows; a line with an odd number of them lists no rows at all.
bool ListsPairs(std::string_view line);

}  // namespace tintwright
