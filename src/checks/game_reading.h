// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "document/line_document.h"

namespace tintwright {

// The game reads the table by its section headers, not by line positions:
// after leading bytes of code 32 or below, a line starting with "col" or
// "car" opens the colour or the vehicle section, one starting with "end"
// closes it, and empty lines and lines starting with "#" are skipped.
enum class GameSection { None, Colors, Vehicles };

// What one line does to the game's reading, given the section in force.
enum class LineRole { Skipped, OpensColors, OpensVehicles, Closes, Outside, Color, Vehicle };

LineRole RoleOfLine(GameSection section, std::string_view text);

// A line of the vehicle section: a name, then the integers read in a row as
// C's "%d" reads them. The views point into the document's line and are
// valid until the document changes.
struct GameVehicleLine {
  int line = 0;  // document line index
  std::string_view name;
  // Every integer up to the first word that is not one, before the game's
  // limit of MaxNumbersPerVehicle applies.
  std::vector<int> numbers;
  // The word the reading stopped at; empty when it reached the end.
  std::string_view stopped_at;

  friend bool operator==(const GameVehicleLine&, const GameVehicleLine&) = default;
};

// The game takes at most this many integers from a vehicle line, so at most
// half as many pairs.
inline constexpr int MaxNumbersPerVehicle = 16;

// Where each line stands for the game. A large table has hundreds of
// thousands of vehicle lines, so only their indices are kept; a line's
// reading is taken from the document when asked for.
struct GameReading {
  bool opens_colors = false;
  bool opens_vehicles = false;
  // The line index of every colour, by colour number.
  std::vector<int> color_lines;
  std::vector<int> vehicle_lines;  // in line order
  // Each header line that changes the section, with the section in force
  // after it; before the first one there is none.
  struct SectionChange {
    int line = 0;
    GameSection section = GameSection::None;
  };
  std::vector<SectionChange> section_changes;

  // The section in force when line i is reached; beyond the last line, the
  // one the table ends in.
  GameSection SectionAt(int line) const;
};

GameReading ReadAsTheGame(const LineDocument& document);

// Whether what the game scans of the line starts with a decimal digit, as a
// colour line's red does.
bool StartsWithDigit(std::string_view line);

// The game's reading of a vehicle line's text.
GameVehicleLine ReadVehicleLine(int line, std::string_view text);

// Only the name, without reading the numbers of what may be a long line.
std::string_view VehicleNameOf(std::string_view text);

// The vehicle the game reads from the line, or none for any other line.
std::optional<GameVehicleLine> FindVehicleLine(const GameReading& reading,
                                               const LineDocument& document, int line);

// The pairs the game takes from the line: half the integers it reads,
// rounded down, at most MaxNumbersPerVehicle / 2.
int PairsRead(const GameVehicleLine& vehicle);

// Whether the game and the editor read the vehicle line alike and the game
// takes all of it: a name, then fields that each hold one integer and
// nothing else (but blanks), an even number of them and at most
// MaxNumbersPerVehicle, each below `color_count` and not negative when one is
// given. Almost every line of a table is such a line; it gives no finding, so
// a check can pass it over without reading it in full.
bool IsPlainVehicleLine(std::string_view line, std::optional<int> color_count);

// The value of a text that the game reads as one integer and nothing else.
std::optional<int> WholeGameInteger(std::string_view text);

}  // namespace tintwright
