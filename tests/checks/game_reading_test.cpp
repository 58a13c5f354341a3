// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/game_reading.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace tintwright {
namespace {

struct VehicleCase {
  std::string line;
  std::string name;
  std::vector<int> numbers;
  std::string stopped_at;
};

// A vehicle line is a name and then integers as C's "%d" reads them, commas
// being blanks: reading stops at the first text that is not one.
TEST(ReadAsTheGame, ReadsAVehicleLineAsNameAndIntegers) {
  const std::vector<VehicleCase> cases = {
      {"admiral, 34,34, 35,35", "admiral", {34, 34, 35, 35}, ""},
      {" \t,banshee,1,2", "banshee", {1, 2}, ""},
      {"bus, 12abc, 5", "bus", {12}, "abc"},
      {"bus, 1-2,+3", "bus", {1, -2, 3}, ""},
      {"bus, 5, - 3", "bus", {5}, "-"},
      {"bus\v1\f2 # red", "bus", {1, 2}, "#"},
      {"bus, 99999999999,-99999999999", "bus", {INT_MAX, INT_MIN}, ""},
  };
  for (const auto& [line, name, numbers, stopped_at] : cases) {
    SCOPED_TRACE(line);
    const LineDocument document = LineDocument::FromText("car\r\n" + line + "\r\n");
    const GameReading reading = ReadAsTheGame(document);
    ASSERT_EQ(reading.vehicle_lines, std::vector<int>{1});
    const auto vehicle = FindVehicleLine(reading, document, 1);
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(vehicle->line, 1);
    EXPECT_EQ(vehicle->name, name);
    EXPECT_EQ(vehicle->numbers, numbers);
    EXPECT_EQ(vehicle->stopped_at, stopped_at);
    EXPECT_EQ(VehicleNameOf(line), name);
  }
}

struct SectionCase {
  std::string text;
  std::vector<int> color_lines;
  std::vector<int> vehicle_lines;
  std::vector<GameSection> sections;  // at each line, and after the last
};

constexpr GameSection None = GameSection::None;
constexpr GameSection Colors = GameSection::Colors;
constexpr GameSection Vehicles = GameSection::Vehicles;

// Sections open and close by how a line starts, after its leading blanks;
// empty lines and comments never count, whatever the section.
TEST(ReadAsTheGame, TellsTheSectionsByTheirHeaders) {
  const std::vector<SectionCase> cases = {
      {"#\r\ncol\r\n1,2,3\r\n\r\n# 1\r\n,\r\n4 5 6\r\nend\r\ncar\r\nadmiral\r\nend",
       {2, 6},
       {9},
       {None, None, Colors, Colors, Colors, Colors, Colors, Colors, None, Vehicles, Vehicles,
        None}},
      {"  colours\r\n1\r\ncar\r\nending\r\n\tcars\r\ncol\r\nend\r\n",
       {1, 2},
       {5},
       {None, Colors, Colors, Colors, None, Vehicles, Vehicles, None}},
      {"1,2,3\r\nadmiral, 1,2\r\nCOL\r\nCar\r\n", {}, {}, {None, None, None, None, None}},
      {"col\r\n1\r\nend\r\n2\r\ncol\r\n3\r\n",
       {1, 5},
       {},
       {None, Colors, Colors, None, None, Colors, Colors}},
  };
  for (const auto& [text, color_lines, vehicle_lines, sections] : cases) {
    SCOPED_TRACE(text);
    const GameReading reading = ReadAsTheGame(LineDocument::FromText(text));
    EXPECT_EQ(reading.color_lines, color_lines);
    EXPECT_EQ(reading.vehicle_lines, vehicle_lines);
    std::vector<GameSection> section_at;
    for (int line = 0; line < static_cast<int>(sections.size()); ++line) {
      section_at.push_back(reading.SectionAt(line));
    }
    EXPECT_EQ(section_at, sections);
  }
}

struct PairsCase {
  int line;
  int pairs;
};

TEST(PairsRead, CountsThePairsOfAVehicleLineOnly) {
  const LineDocument document = LineDocument::FromText(
      "col\r\n1,2,3\r\nend\r\ncar\r\n"
      "admiral, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8, 9,9\r\n"
      "bus, 1,2, 3\r\n"
      "pony, 1,2, red,3, 4,5\r\n"
      "# comment\r\n"
      "end\r\n");
  const GameReading reading = ReadAsTheGame(document);
  const std::vector<PairsCase> cases = {{4, 8}, {5, 1}, {6, 1}, {1, 0}, {3, 0}, {7, 0}, {20, 0}};
  for (const auto& [line, pairs] : cases) {
    SCOPED_TRACE(line);
    const auto vehicle = FindVehicleLine(reading, document, line);
    EXPECT_EQ(vehicle ? PairsRead(*vehicle) : 0, pairs);
  }
}

struct IntegerCase {
  std::string text;
  std::optional<int> value;
};

// A field of the editor's row means the number the game reads only when the
// game reads the whole field as that one number.
TEST(WholeGameInteger, TakesATextThatIsOneIntegerOnly) {
  const std::vector<IntegerCase> cases = {
      {"35", 35},   {"+7", 7},          {"-1", -1},  {"007", 7}, {"", {}},
      {"1 75", {}}, {"cheetah 35", {}}, {"$1F", {}}, {"1a", {}}, {"99999999999", INT_MAX},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(WholeGameInteger(text), value);
  }
}

struct PlainCase {
  std::string line;
  std::optional<int> color_count;
  bool plain;
};

// A plain line is passed over by the check, so every line it takes for one
// must be one the game reads in full and the editor splits alike.
TEST(IsPlainVehicleLine, TakesOnlyLinesBothReadAlikeInFull) {
  const std::vector<PlainCase> cases = {
      {"admiral, 34,34, 35,35", std::nullopt, true},
      {" \tadmiral,34,34,+35, 35 ", 36, true},
      {"admiral", std::nullopt, true},
      {"admiral, 34,34, 35,35", 35, false},  // a colour the palette lacks
      {"admiral, -1,0", 4, false},
      {"admiral, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8", std::nullopt, true},
      {"admiral, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8, 9,9", std::nullopt, false},
      {"admiral, 1,2, 3", std::nullopt, false},
      {"admiral, 1,2,", std::nullopt, false},
      {"admiral, 1,2, red", std::nullopt, false},
      {"admiral, 1,2 3,4", std::nullopt, false},
      {"admiral 1,2", std::nullopt, false},
      {",admiral, 1,2", std::nullopt, false},
      {"admiral, 1,\x01 2", std::nullopt, false},
      {"admiral, 1,2 # red", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const auto& [line, color_count, plain] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(IsPlainVehicleLine(line, color_count), plain);
    if (!plain) continue;
    const GameVehicleLine vehicle = ReadVehicleLine(0, line);
    EXPECT_EQ(vehicle.stopped_at, "");
    EXPECT_EQ(PairsRead(vehicle) * 2, static_cast<int>(vehicle.numbers.size()));
  }
}

}  // namespace
}  // namespace tintwright
