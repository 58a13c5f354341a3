#include "checks/vehicle_findings.h"

#include <string>
#include <string_view>

#include "document/ascii.h"
#include "document/fields.h"
#include "editing/combinations.h"
#include "editing/vehicle_table.h"

namespace tintwright {
namespace {

// The game finds a vehicle by its name without regard to case.
bool SameVehicleName(std::string_view a, std::string_view b) {
  return EqualIgnoringAsciiCase(a, b);
}

// Built by appending: GCC 12 at -O3 takes "'" + std::string(...) for an
// overlapping copy and fails the Release build (-Wrestrict).
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  quoted += text;
  quoted += '\'';
  return quoted;
}

std::string PairRange(int first, int last) {
  if (first == last) return "pair " + std::to_string(first);
  return "pairs " + std::to_string(first) + " to " + std::to_string(last);
}

void AddMissingLines(int first_vehicle, int line_count, std::vector<Finding>& findings) {
  std::string text =
      "the table ends here: the editor has no line for " + Quoted(VehicleTable[first_vehicle]);
  if (first_vehicle + 1 < static_cast<int>(VehicleTable.size())) {
    text += " to " + Quoted(VehicleTable.back());
  }
  findings.push_back({line_count, text});
}

void AddIgnoredPairs(const LineDocument& document, const GameVehicleLine& vehicle,
                     std::vector<Finding>& findings) {
  const int read = PairsRead(vehicle);
  const int numbered = static_cast<int>(vehicle.numbers.size()) / 2;
  if (numbered > read) {
    findings.push_back({vehicle.line + 1, "the game reads " + std::to_string(read) + " of the " +
                                              std::to_string(numbered) +
                                              " pairs on this line and ignores " +
                                              PairRange(read + 1, numbered)});
    return;
  }
  // A word that is no number ends the reading; the pairs the editor lists
  // after it are lost to the game.
  const int listed = CountChar(document.LineView(vehicle.line), ',') / 2;
  if (!vehicle.stopped_at.empty() && listed > read) {
    findings.push_back({vehicle.line + 1, "the game stops reading at " +
                                              Quoted(vehicle.stopped_at) + " and ignores " +
                                              PairRange(read + 1, listed)});
  }
}

void AddMissingColors(const GameVehicleLine& vehicle, int color_count,
                      std::vector<Finding>& findings) {
  for (int pair = 0; pair < PairsRead(vehicle); ++pair) {
    for (int number : {vehicle.numbers[2 * pair], vehicle.numbers[2 * pair + 1]}) {
      if (number >= 0 && number < color_count) continue;
      findings.push_back({vehicle.line + 1, "pair " + std::to_string(pair + 1) + " names colour " +
                                                std::to_string(number) + ", which the game's " +
                                                std::to_string(color_count) +
                                                " colours do not include"});
    }
  }
}

}  // namespace

void AddVehiclePositionFindings(const EditorState& state, const GameReading& game,
                                std::vector<Finding>& findings) {
  if (!game.opens_vehicles) return;  // told once for the whole table
  for (int i = 0; i < static_cast<int>(VehicleTable.size()); ++i) {
    const int line = LineOfVehicle(state, i);
    if (line >= state.document.LineCount()) {
      AddMissingLines(i, state.document.LineCount(), findings);
      return;
    }
    const std::string taken_for = "the editor takes this line for " + Quoted(VehicleTable[i]);
    const GameVehicleLine* vehicle = FindVehicleLine(game, line);
    if (vehicle == nullptr) {
      findings.push_back({line + 1, taken_for + ", but the game reads no vehicle here"});
    } else if (!SameVehicleName(vehicle->name, VehicleTable[i])) {
      findings.push_back({line + 1, taken_for + ", but it names " + Quoted(vehicle->name)});
    }
  }
}

void AddVehiclePairFindings(const LineDocument& document, const GameReading& game,
                            std::vector<Finding>& findings) {
  for (const GameVehicleLine& vehicle : game.vehicles) {
    AddIgnoredPairs(document, vehicle, findings);
    if (game.opens_colors) {
      AddMissingColors(vehicle, static_cast<int>(game.color_lines.size()), findings);
    }
  }
}

}  // namespace tintwright
