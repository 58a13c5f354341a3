#include "checks/table_check.h"

#include <algorithm>

#include "checks/game_reading.h"
#include "checks/palette_findings.h"
#include "checks/vehicle_findings.h"

namespace tintwright {
namespace {

// Findings about the whole table stand on its first line.
constexpr int kTableLine = 1;

}  // namespace

std::vector<Finding> CheckTable(const EditorState& state) {
  const GameReading game = ReadAsTheGame(state.document);
  std::vector<Finding> findings;
  const bool has_car_line = state.document.LineView(state.CarLine) == "car";
  if (!has_car_line) {
    findings.push_back(
        {kTableLine, "no line reads exactly 'car': the editor finds no colours and no vehicles"});
  }
  if (!game.opens_colors) {
    findings.push_back(
        {kTableLine, "no line opens a colour section ('col'): the game reads no colours"});
  }
  if (!game.opens_vehicles) {
    findings.push_back(
        {kTableLine, "no line opens a vehicle section ('car'): the game reads no vehicles"});
  }
  if (has_car_line) {
    AddPaletteFindings(state, game, findings);
    AddVehiclePositionFindings(state, game, findings);
  }
  AddVehiclePairFindings(state.document, game, findings);
  std::ranges::stable_sort(findings, {}, &Finding::line);
  return findings;
}

int PairsTheGameReads(const EditorState& state, int line) {
  const GameReading game = ReadAsTheGame(state.document);
  const GameVehicleLine* vehicle = FindVehicleLine(game, line);
  return vehicle == nullptr ? 0 : PairsRead(*vehicle);
}

}  // namespace tintwright
