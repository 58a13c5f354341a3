// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/palette_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/table_check.h"
#include "document/editor_error.h"
#include "document/palette.h"
#include "document/windows1251.h"
#include "editing/sample_table.h"

namespace tintwright {
namespace {

// A table with these palette lines from line 31, the four lines before
// "car", and these vehicle lines after it; read as a load reads it, a
// palette line that does not read included.
EditorState TableOf(const std::vector<std::string>& palette,
                    const std::vector<std::string>& vehicles, bool with_car = true) {
  std::string text = "col\r\n";
  for (int line = 1; line < PaletteFirstLine; ++line) text += "#\r\n";
  for (const std::string& line : palette) text += line + "\r\n";
  text += "end\r\n\r\n#\r\n#\r\n";
  if (with_car) text += "car\r\n";
  for (const std::string& line : vehicles) text += line + "\r\n";
  text += "end\r\n";
  EditorState state;
  state.document = LineDocument::FromText(text);
  try {
    RebuildPalette(state);
  } catch (const EditorError&) {
  }
  return state;
}

struct RowsCase {
  std::string name;
  std::vector<std::string> palette;
  bool with_car;
  std::vector<PaletteRow> rows;
};

TEST(ReadPaletteRows, ReadsEveryColourTheEditorCounts) {
  const std::vector<RowsCase> cases = {
      {"no car line", {"0,0,0 # 0 black"}, false, {}},
      {"the editor's own line and a bare one",
       {"0,0,0\t\t# 0 black", "7,8,9", "10,20,5 # 95 Userdefined color"},
       true,
       {{0, 0x000000, "black", true, ""},
        {1, 0x090807, "", true, ""},
        {2, 0x05140A, "Userdefined color", true, ""}}},
      {"a line that does not read, and the one after it",
       {"0,0,0 # 0 black", "red,1,2 # 1 broken", "300,-1,0 # 2 wraps"},
       true,
       {{0, 0x000000, "black", true, ""},
        {1, std::nullopt, "broken", true,
         Windows1251FromUtf8("редактор не может прочесть цвет 1: «red» — не целое число")},
        {2, 0x00FF2C, "wraps", true, ""}}},
      {"a line that lacks a field",
       {"0,0,0 # 0 black", "5,"},
       true,
       {{0, 0x000000, "black", true, ""},
        {1, std::nullopt, "", true,
         Windows1251FromUtf8("редактор не может прочесть цвет 1: в строке не хватает чисел")}}},
  };
  for (const auto& [name, palette, with_car, rows] : cases) {
    SCOPED_TRACE(name);
    const EditorState state = TableOf(palette, {"admiral, 0,1"}, with_car);
    EXPECT_EQ(ReadPaletteRows(state, CheckTable(state)), rows);
  }
}

// Numbers from 95 on are colours the user added.
TEST(ReadPaletteRows, TellsTheGamesColoursFromAddedOnes) {
  const EditorState state = LoadedSampleTable();
  std::vector<PaletteRow> rows = ReadPaletteRows(state, {});
  ASSERT_EQ(rows.size(), 95u);
  EXPECT_EQ(rows[14], (PaletteRow{14, 0x691E20, "colour 14", true, ""}));

  EditorState added = TableOf(std::vector<std::string>(96, "1,2,3 # x"), {});
  rows = ReadPaletteRows(added, {});
  ASSERT_EQ(rows.size(), 96u);
  EXPECT_TRUE(rows[94].game_color);
  EXPECT_FALSE(rows[95].game_color);
}

// A finding on the palette's first and last lines, and findings elsewhere
// that no row takes.
TEST(ReadPaletteRows, TakesTheFindingsOfItsOwnLines) {
  const EditorState state = TableOf({"1,2,3", "4,5,6"}, {});
  const std::vector<Finding> findings = {
      {1, found::NoColorSection{}},
      {32, found::ColorOnOtherLine{0, 30}},
      {33, found::UnreadableColor{1, "'x' is not a valid integer value", "x"}},
      {33, found::ColorCount{1, 2}},
      {34, found::NewColorUnread{2}},
  };
  const std::vector<PaletteRow> rows = ReadPaletteRows(state, findings);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].finding, Windows1251FromUtf8("редактор читает цвет 0 из этой строки, а игра "
                                                 "— из строки 30"));
  EXPECT_EQ(rows[1].finding,
            Windows1251FromUtf8("редактор не может прочесть цвет 1: «x» — не целое число; до этой "
                                "строки редактор насчитывает 1 цвет, а игра — 2"));
  // One row read alone is the same row.
  for (int n = 0; n < 2; ++n) {
    EXPECT_EQ(ReadPaletteRow(state, findings, n), rows[static_cast<std::size_t>(n)]) << n;
  }
}

struct CommentCase {
  std::string line;
  std::string comment;
};

TEST(PaletteComment, TakesTheTextAfterTheHashWithoutItsNumber) {
  const std::vector<CommentCase> cases = {
      {"0,0,0\t\t# 0 black", "black"},
      {"32,30,105 # 14 dark blue ", "dark blue"},
      {"1,2,3 #dark", "dark"},
      {"1,2,3 # 14th colour", "14th colour"},
      {"1,2,3 # 14", ""},
      {"1,2,3", ""},
      {"1,2,3 # \xCC\xE0\xF8\xE8\xED\xE0 # 2", "\xCC\xE0\xF8\xE8\xED\xE0 # 2"},
  };
  for (const auto& [line, comment] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(PaletteComment(line), comment);
  }
}

struct UsersCase {
  int color;
  std::vector<int> vehicles;
};

// The pairs as the list shows them: a vehicle naming a colour twice is one
// user; a line with odd commas lists nothing; a field that is no number
// names no colour, nor does a name with a number after a blank; a line that
// ends in a comma lists its last first number.
TEST(ColorUsers, ListsTheVehiclesWhosePairsNameAColour) {
  const EditorState state = TableOf({"1,2,3"}, {
                                                   "admiral, 1,1, 2,1",
                                                   "ambulan, 1,3",
                                                   "angel, 4,5,",
                                                   "baggage, x,4",
                                                   "banshee, 5,6, 7,",
                                                   "barracks 8,9, 10",
                                               });
  const std::vector<UsersCase> cases = {
      {1, {0, 1}}, {2, {0}}, {3, {1}}, {4, {3}},  {5, {4}}, {6, {4}},
      {7, {4}},    {8, {}},  {9, {5}}, {10, {5}}, {0, {}},
  };
  const ColorUsers users = ColorUsers::Of(state);
  for (const auto& [color, vehicles] : cases) {
    SCOPED_TRACE(color);
    EXPECT_EQ(users.VehiclesOf(color), vehicles);
  }
  EXPECT_EQ(VehicleNames(users.VehiclesOf(1)), "admiral, ambulan");
}

// Only the lines of the box's 103 vehicles count; the table may be shorter.
TEST(ColorUsers, ReadsOnlyTheLinesOfTheBoxsVehicles) {
  std::vector<std::string> vehicles(103, "x, 0,0");
  vehicles.push_back("extra, 1,1");
  EXPECT_EQ(ColorUsers::Of(TableOf({"1,2,3"}, vehicles)).VehiclesOf(1), std::vector<int>{});
  EXPECT_EQ(ColorUsers::Of(TableOf({"1,2,3"}, vehicles)).VehiclesOf(0).size(), 103u);
  EXPECT_EQ(ColorUsers::Of(TableOf({"1,2,3"}, {"a, 1,1"})).VehiclesOf(1), std::vector<int>{0});
}

}  // namespace
}  // namespace tintwright
