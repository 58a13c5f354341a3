// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/ignored_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tintwright {
namespace {

struct RowsCase {
  std::optional<std::string> vehicle_line;  // none: the game reads no vehicle there
  std::size_t row_count;
  std::vector<RowReading> rows;
};

const RowReading kRead{};
const RowReading kPastEighth{
    true, "Игра не читает эту комбинацию, так как берёт у машины не больше 8 комбинаций."};
const RowReading kNoVehicle{
    true, "Игра не читает эту комбинацию, так как не находит в этой строке машины."};
const RowReading kNoSecondNumber{
    true, "Игра не читает эту комбинацию, так как в строке нет второго числа этой комбинации."};

RowReading AfterWord(const std::string& word) {
  return {true, "Игра не читает эту комбинацию, так как перестаёт читать строку на слове «" + word +
                    "»: это не число."};
}

TEST(ReadingOfRows, TellsWhyTheGameIgnoresARow) {
  const std::vector<RowsCase> cases = {
      {"bus, 1,2, 3,4", 2, {kRead, kRead}},
      {"bus, 1,2, 3,4", 0, {}},
      {std::nullopt, 2, {kNoVehicle, kNoVehicle}},
      {"bus, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8, 9,9, 1,1",
       10,
       {kRead, kRead, kRead, kRead, kRead, kRead, kRead, kRead, kPastEighth, kPastEighth}},
      {"bus, 1,2, red,3, 4,5", 3, {kRead, AfterWord("red"), AfterWord("red")}},
      // The word is shown as the file spells it, in its code page.
      {"bus, 1,2, \xEA\xF0\xE0\xF1\xED\xFB\xE9,3", 2, {kRead, AfterWord("красный")}},
      // Past the 8th pair the limit is the reason, whatever follows.
      {"bus, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8, red,9",
       9,
       {kRead, kRead, kRead, kRead, kRead, kRead, kRead, kRead, kPastEighth}},
      {"bus, 1,2, 3,", 2, {kRead, kNoSecondNumber}},
  };
  for (const auto& [vehicle_line, row_count, rows] : cases) {
    SCOPED_TRACE(vehicle_line.value_or("(no vehicle)"));
    const auto vehicle =
        vehicle_line ? std::optional(ReadVehicleLine(0, *vehicle_line)) : std::nullopt;
    EXPECT_EQ(ReadingOfRows(row_count, vehicle), rows);
  }
}

}  // namespace
}  // namespace tintwright
