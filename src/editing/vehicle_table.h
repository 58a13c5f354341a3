#pragma once

#include <array>
#include <string_view>

namespace tintwright {

// The vehicles of the game in the order of their lines after "car": vehicle
// i is on line CarLine + 1 + i. The names are only shown, never compared
// with the file.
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

}  // namespace tintwright
