// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/table_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwright {
namespace {

struct RowsCase {
  std::string line;
  std::vector<CombinationRow> rows;
  bool lists;
};

// Fields are split at commas only and trimmed; the name is never a field.
TEST(PairRows, TakesTheFieldsAfterTheNameTwoByTwo) {
  const std::vector<RowsCase> cases = {
      {"admiral", {}, true},
      {"admiral, 34,34, 35,35", {{"34", "34"}, {"35", "35"}}, true},
      {"cheetah 35,31, 21,31", {{"31", "21"}}, false},
      {"banshee, 62,1 75,1", {{"62", "1 75"}}, false},
      {"angel, 4,5,", {{"4", "5"}}, false},
      {"bobcat, 5,6, 7,", {{"5", "6"}, {"7", std::nullopt}}, true},
      {"bus,,", {{"", std::nullopt}}, true},
      {"pony, x,4", {{"x", "4"}}, true},
  };
  for (const auto& [line, rows, lists] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(PairRows(line), rows);
    EXPECT_EQ(ListsPairs(line), lists);
  }
}

// The lines after "car" follow the box's order; any other index is none.
TEST(LineOfVehicle, CountsTheBoxsVehiclesFromTheLineAfterCar) {
  EditorState state;
  state.CarLine = 130;
  EXPECT_EQ(LineOfVehicle(state, 0), 131);
  EXPECT_EQ(LineOfVehicle(state, 102), 233);
  for (const int vehicle : {NoVehicle, 103}) EXPECT_FALSE(IsVehicle(vehicle)) << vehicle;
  for (const int vehicle : {0, 102}) EXPECT_TRUE(IsVehicle(vehicle)) << vehicle;
}

}  // namespace
}  // namespace tintwright
