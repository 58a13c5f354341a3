// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/vehicle_findings.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "checks/listed_pairs.h"
#include "document/ascii.h"
#include "document/table_reading.h"

namespace tintwright {
namespace {

// The vehicle lines the editor takes for the vehicles of the box.
constexpr int kBoxVehicles = static_cast<int>(VehicleTable.size());

// Names are matched against the game's own list, not the box's VehicleTable, so a line spelled the
// box's way counts as unknown wherever the two spellings differ.
bool IsKnownVehicle(std::string_view name) {
  return std::ranges::any_of(GameVehicleNames, [name](std::string_view known) {
    return EqualIgnoringAsciiCase(name, known);
  });
}

// One finding covers the whole tail of the box, from `first_vehicle` to the last. Findings count
// lines from 1, so `line_count` places it on the document's last line.
void AddMissingLines(int first_vehicle, int line_count, std::vector<Finding>& findings) {
  findings.push_back({line_count, found::VehiclesMissing{std::string(VehicleTable[first_vehicle]),
                                                         std::string(VehicleTable.back())}});
}

void AddIgnoredPairs(const LineDocument& document, const GameVehicleLine& vehicle,
                     std::vector<Finding>& findings) {
  const int read = PairsRead(vehicle);
  // Integer division drops an odd number at the end: 7 numbers make 3 pairs.
  const int numbered = static_cast<int>(vehicle.numbers.size()) / 2;
  if (numbered > read) {
    findings.push_back({vehicle.line + 1, found::PairsOverLimit{read, numbered}});
    return;
  }
  // A word that is no number ends the reading; the pairs the editor lists
  // after it are lost to the game.
  const int listed = static_cast<int>(PairRows(document.LineView(vehicle.line)).size());
  // Both conditions are needed: a stopping word with no further listed pairs after it costs the
  // game nothing and gives no finding.
  if (!vehicle.stopped_at.empty() && listed > read) {
    findings.push_back(
        {vehicle.line + 1, found::StopsAtWord{std::string(vehicle.stopped_at), read, listed}});
  }
}

// One finding for each pair and colour number outside the game's palette,
// saying which of the pair's numbers names it.
void AddMissingColors(const GameVehicleLine& vehicle, int color_count,
                      std::vector<Finding>& findings) {
  // Colours count from 0, so with a `color_count` of 100, number 99 exists while 100 and -1 are
  // missing.
  const auto missing = [color_count](int number) { return number < 0 || number >= color_count; };
  // Pairs the game does not read are left out. The indexing below relies on PairsRead never
  // exceeding half the count of numbers.
  for (int pair = 0; pair < PairsRead(vehicle); ++pair) {
    const int first = vehicle.numbers[2 * pair];
    const int second = vehicle.numbers[2 * pair + 1];
    const auto add = [&](found::PairNumber which, int number) {
      findings.push_back(
          {vehicle.line + 1, found::ColorNotInGame{pair + 1, which, number, color_count}});
    };
    // With 100 colours, the pair 120,120 gives one finding for both numbers, while 120,130 falls
    // through and gives two.
    if (missing(first) && first == second) {
      add(found::PairNumber::Both, first);
      continue;
    }
    if (missing(first)) add(found::PairNumber::First, first);
    if (missing(second)) add(found::PairNumber::Second, second);
  }
}

}  // namespace

void AddVehiclePositionFindings(const EditorState& state, const GameReading& game,
                                std::vector<Finding>& findings) {
  if (!game.opens_vehicles) return;  // told once for the whole table
  for (int i = 0; i < kBoxVehicles; ++i) {
    const int line = LineOfVehicle(state, i);
    // Vehicles lie on consecutive lines, so once one falls past the end all later ones do too, and
    // a single finding ends the walk. This must come before LineView is asked for the line.
    if (line >= state.document.LineCount()) {
      AddMissingLines(i, state.document.LineCount(), findings);
      return;
    }
    const std::string box_name(VehicleTable[i]);
    // The binary search needs `vehicle_lines` in ascending order.
    if (!std::ranges::binary_search(game.vehicle_lines, line)) {
      findings.push_back({line + 1, found::NoVehicleRead{box_name}});
      continue;
    }
    const std::string_view name = VehicleNameOf(state.document.LineView(line));
    // The name must be the one for this very position; a vehicle the game knows still gives
    // OtherVehicle when it stands on another's line.
    if (EqualIgnoringAsciiCase(name, GameVehicleNames[i])) continue;
    if (EqualIgnoringAsciiCase(name, VehicleTable[i])) {
      findings.push_back({line + 1, found::BoxNameUnknownToGame{box_name, std::string(name),
                                                                std::string(GameVehicleNames[i])}});
    } else {
      findings.push_back({line + 1, found::OtherVehicle{box_name, std::string(name)}});
    }
  }
}

std::optional<Finding> AnotherGameFinding(const EditorState& state, const GameReading& game) {
  int known = 0;
  int unknown = 0;
  for (int i = 0; i < kBoxVehicles; ++i) {
    const int line = LineOfVehicle(state, i);
    // Lines the game reads no vehicle from count on neither side.
    if (!std::ranges::binary_search(game.vehicle_lines, line)) continue;
    ++(IsKnownVehicle(VehicleNameOf(state.document.LineView(line))) ? known : unknown);
  }
  // The majority is taken of the whole box, not of the lines read: for a box of 100, 50 unknown
  // names are too few and 51 suffice.
  if (2 * unknown <= kBoxVehicles) return std::nullopt;
  return Finding{WholeTableLine, found::AnotherGame{known, kBoxVehicles}};
}

std::optional<Finding> EarlierGameFinding(const EditorState& state, const GameReading& game) {
  // Unlike AnotherGameFinding, this counts every vehicle line the game reads, wherever it stands.
  const int lines = static_cast<int>(game.vehicle_lines.size());
  // An empty vehicle section says nothing of which game it is for.
  if (lines == 0 || 3 * lines >= 2 * kBoxVehicles) return std::nullopt;
  int known = 0;
  for (const int line : game.vehicle_lines) {
    known += IsKnownVehicle(VehicleNameOf(state.document.LineView(line)));
  }
  // A table of this game cut short names hardly any vehicle it does not know.
  const int unknown = lines - known;
  // Multiplying avoids rounding the quarters: of 40 lines, 10 known and 30 unknown pass, but 9
  // known and 31 unknown do not.
  if (4 * known < lines || 4 * unknown < lines) return std::nullopt;
  return Finding{WholeTableLine, found::EarlierGame{known, lines, kBoxVehicles}};
}

void AddVehicleLineFindings(const LineDocument& document, const GameReading& game, int line,
                            std::vector<Finding>& findings) {
  const std::string_view text = document.LineView(line);
  // Without a colour section there is no count, which skips the colour check; a count of 0 would
  // instead report every number as missing.
  const auto color_count =
      game.opens_colors ? std::optional(static_cast<int>(game.color_lines.size())) : std::nullopt;
  // Plain lines leave here before the fuller reading and the three checks below.
  if (IsPlainVehicleLine(text, color_count)) return;
  const GameVehicleLine vehicle = ReadVehicleLine(line, text);
  AddIgnoredPairs(document, vehicle, findings);
  if (color_count) AddMissingColors(vehicle, *color_count, findings);
  AddListedPairFinding(text, vehicle, findings);
}

}  // namespace tintwright
