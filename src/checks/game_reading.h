#pragma once

#include <string>
#include <vector>

#include "document/line_document.h"

namespace tintwright {

// The game reads the table by its section headers, not by line positions:
// after leading bytes of code 32 or below, a line starting with "col" or
// "car" opens the colour or the vehicle section, one starting with "end"
// closes it, and empty lines and lines starting with "#" are skipped.
enum class GameSection { None, Colors, Vehicles };

// A line of the vehicle section: a name, then the integers read in a row as
// C's "%d" reads them.
struct GameVehicleLine {
  int line = 0;  // document line index
  std::string name;
  // Every integer up to the first word that is not one, before the game's
  // limit of MaxNumbersPerVehicle applies.
  std::vector<int> numbers;
  // The word the reading stopped at; empty when it reached the end.
  std::string stopped_at;
};

// The game takes at most this many integers from a vehicle line, so at most
// half as many pairs.
inline constexpr int MaxNumbersPerVehicle = 16;

struct GameReading {
  bool opens_colors = false;
  bool opens_vehicles = false;
  // The line index of every colour, by colour number.
  std::vector<int> color_lines;
  std::vector<GameVehicleLine> vehicles;  // in line order
  // The section in force when line i is reached; one more entry gives the
  // section after the last line.
  std::vector<GameSection> section_at;
};

GameReading ReadAsTheGame(const LineDocument& document);

// The vehicle the game reads from the line, or null for any other line.
const GameVehicleLine* FindVehicleLine(const GameReading& reading, int line);

// The pairs the game takes from the line: half the integers it reads,
// rounded down.
int PairsRead(const GameVehicleLine& vehicle);

}  // namespace tintwright
