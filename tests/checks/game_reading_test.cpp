#include "checks/game_reading.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "checks/table_check.h"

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
    const GameReading reading = ReadAsTheGame(LineDocument::FromText("car\r\n" + line + "\r\n"));
    ASSERT_EQ(reading.vehicles.size(), 1u);
    EXPECT_EQ(reading.vehicles[0].line, 1);
    EXPECT_EQ(reading.vehicles[0].name, name);
    EXPECT_EQ(reading.vehicles[0].numbers, numbers);
    EXPECT_EQ(reading.vehicles[0].stopped_at, stopped_at);
  }
}

struct SectionCase {
  std::string text;
  std::vector<int> color_lines;
  std::vector<int> vehicle_lines;
};

std::vector<int> VehicleLines(const GameReading& reading) {
  std::vector<int> lines;
  for (const auto& vehicle : reading.vehicles) lines.push_back(vehicle.line);
  return lines;
}

// Sections open and close by how a line starts, after its leading blanks;
// empty lines and comments never count, whatever the section.
TEST(ReadAsTheGame, TellsTheSectionsByTheirHeaders) {
  const std::vector<SectionCase> cases = {
      {"#\r\ncol\r\n1,2,3\r\n\r\n# 1\r\n,\r\n4 5 6\r\nend\r\ncar\r\nadmiral\r\nend", {2, 6}, {9}},
      {"  colours\r\n1\r\ncar\r\nending\r\n\tcars\r\ncol\r\nend\r\n", {1, 2}, {5}},
      {"1,2,3\r\nadmiral, 1,2\r\nCOL\r\nCar\r\n", {}, {}},
      {"col\r\n1\r\nend\r\n2\r\ncol\r\n3\r\n", {1, 5}, {}},
  };
  for (const auto& [text, color_lines, vehicle_lines] : cases) {
    SCOPED_TRACE(text);
    const GameReading reading = ReadAsTheGame(LineDocument::FromText(text));
    EXPECT_EQ(reading.color_lines, color_lines);
    EXPECT_EQ(VehicleLines(reading), vehicle_lines);
  }
}

struct PairsCase {
  int line;
  int pairs;
};

TEST(PairsTheGameReads, CountsThePairsOfAVehicleLineOnly) {
  EditorState state;
  state.document = LineDocument::FromText(
      "col\r\n1,2,3\r\nend\r\ncar\r\n"
      "admiral, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8, 9,9\r\n"
      "bus, 1,2, 3\r\n"
      "pony, 1,2, red,3, 4,5\r\n"
      "# comment\r\n"
      "end\r\n");
  const std::vector<PairsCase> cases = {{4, 8}, {5, 1}, {6, 1}, {1, 0}, {3, 0}, {7, 0}, {20, 0}};
  for (const auto& [line, pairs] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(PairsTheGameReads(state, line), pairs);
  }
}

}  // namespace
}  // namespace tintwright
