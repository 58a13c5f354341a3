// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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

}  // namespace tintwright
