// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/table_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/check_fixtures.h"
#include "checks/finding_print.h"
#include "checks/load_for_check.h"
#include "editing/combinations.h"
#include "editing/palette_colors.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"

namespace tintwright {
namespace {

using namespace std::string_literals;

struct FixtureCase {
  std::string path;
  std::vector<PrintedFinding> findings;
};

TEST(CheckTable, ListsWhereTheEditorAndTheGameReadAFixtureDifferently) {
  const std::vector<FixtureCase> cases = {
      {kSampleTable, {}},
      {CheckFixture("clean.dat"), {}},
      {CheckFixture("short-gap.dat"),
       {{35,
         "a colour added now goes in here, announced as 3; the game numbers it 3 and moves its "
         "colour 3 to 4, so in the game vehicles painted 3 get the new colour"},
        {39, "the editor counts 3 colours before this line, the game reads 4"}}},
      {CheckFixture("long-gap.dat"),
       {{36, "the editor cannot read colour 4: 'end' is not a valid integer value"},
        {37,
         "a colour added now goes in here, announced as 5, but the game will not read it as a "
         "colour"},
        {41, "the editor counts 5 colours before this line, the game reads 4"}}},
      {CheckFixture("early-col.dat"),
       {{32, "the editor reads colour 0 from this line, the game from line 30"},
        {36,
         "a colour added now goes in here, announced as 4; the game numbers it 6, so a pair "
         "naming 4 does not show it in the game"},
        {40, "the editor counts 4 colours before this line, the game reads 6"}}},
      {CheckFixture("unreadable-colours.dat"),
       {{33, "the editor cannot read colour 1: '245 245 245' is not a valid integer value"},
        {35, "the editor cannot read colour 3: '' is not a valid integer value"},
        {143,
         "the second number of pair 1 names colour 7, which the game's 4 colours do not "
         "include"}}},
      {CheckFixture("vehicle-order.dat"),
       {{45, "the editor takes this line for 'banshee', but it names 'bobcat'"},
        {52, "the editor takes this line for 'bobcat', but it names 'banshee'"}}},
      {CheckFixture("comment-among-vehicles.dat"),
       {{143, "the editor takes this line for 'zebra', but the game reads no vehicle here"}}},
      {CheckFixture("missing-vehicles.dat"),
       {{142, "the editor takes this line for 'yankee', but the game reads no vehicle here"},
        {142, "the table ends here: the editor has no line for 'zebra'"}}},
      {CheckFixture("ignored-pairs.dat"),
       {{41, "the game reads 8 of the 10 pairs on this line and ignores pairs 9 to 10"},
        {55, "the game stops reading at 'two' and ignores pairs 2 to 3"}}},
      {CheckFixture("missing-colours.dat"),
       {{43,
         "the second number of pair 1 names colour 4, which the game's 4 colours do not include"},
        {43,
         "the first number of pair 2 names colour -1, which the game's 4 colours do not "
         "include"}}},
      {CheckFixture("no-col.dat"),
       {{1, "no line opens a colour section ('col'): the game reads no colours"}}},
      {CheckFixture("no-car.dat"),
       {{1, "no line reads exactly 'car': the editor finds no colours and no vehicles"},
        {1, "no line opens a vehicle section ('car'): the game reads no vehicles"}}},
      // Lines the game and the editor split differently; a word after the
      // last pair is only a comment to the game.
      {CheckFixture("modder-lines.dat"),
       {{55, "the editor takes '2,1 3' for pair 1 here, the game reads 2,1"},
        {58, "the editor takes '1,2' for pair 1 here, the game reads 3,1"},
        {61, "the editor takes 2 pairs from this line, the game reads 1"},
        {62, "the editor takes '2,3' for pair 1 here, the game reads 1,2"}}},
      {CheckFixture("nul-colour.dat"),
       {{33, "the editor cannot read colour 1: '1\0002' is not a valid integer value"s}}},
  };
  for (const auto& [path, findings] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Printed(CheckTable(LoadForCheck(path))), findings);
  }
}

struct OtherGameCase {
  std::string path;
  PrintedFinding leading;
};

// Most of the lines after "car" name vehicles this game does not have: one
// finding says so, and stands for all the lines' own. The later game's
// table (128 colours from line 6, pairs, then sets of four) is such a table.
TEST(CheckTable, SaysOnceWhenATableIsOfAnotherGame) {
  const std::vector<OtherGameCase> cases = {
      {CheckFixture("another-game.dat"),
       {1,
        "the table appears to be for another game: 3 of the lines the editor takes for its 103 "
        "vehicles name a vehicle of this game; the 72 findings on its lines are left out"}},
      {CheckFixture("later-game.dat"),
       {1,
        "the table appears to be for another game: 34 of the lines the editor takes for its 103 "
        "vehicles name a vehicle of this game; the 122 findings on its lines are left out"}},
  };
  for (const auto& [path, leading] : cases) {
    SCOPED_TRACE(path);
    TableCheck check;
    check.Reload(LoadForCheck(path));
    EXPECT_TRUE(check.ForOtherGame());
    EXPECT_EQ(Printed(check.Findings()), std::vector<PrintedFinding>{leading});
  }
}

struct NamingCase {
  int line;  // 0-based, in clean.dat
  std::string text;
  std::vector<PrintedFinding> findings;
};

// A vehicle line's name as the game reads it, against the vehicle the editor
// takes the line for; the box's 'pcj' is 'pcj600' to the game.
TEST(CheckTable, NamesTheVehicleTheGameReadsOnALine) {
  constexpr int kPcjLine = 40 + 57;
  const std::vector<NamingCase> cases = {
      {kPcjLine, "pcj600, 1,2", {}},
      {kPcjLine, "PCJ600, 1,2", {}},
      {kPcjLine,
       "pcj, 1,2",
       {{kPcjLine + 1,
         "the editor takes this line for 'pcj', but the game knows no vehicle 'pcj': it names "
         "that vehicle 'pcj600'"}}},
      {kPcjLine,
       "Pcj, 1,2",
       {{kPcjLine + 1,
         "the editor takes this line for 'pcj', but the game knows no vehicle 'Pcj': it names "
         "that vehicle 'pcj600'"}}},
      {kPcjLine,
       "peren, 1,2",
       {{kPcjLine + 1, "the editor takes this line for 'pcj', but it names 'peren'"}}},
      {40, "pcj, 1,2", {{41, "the editor takes this line for 'admiral', but it names 'pcj'"}}},
  };
  for (const auto& [line, text, findings] : cases) {
    SCOPED_TRACE(text);
    EditorState state = LoadForCheck(CheckFixture("clean.dat"));
    state.document.PutLine(line, text);
    EXPECT_EQ(Printed(CheckTable(state)), findings);
  }
}

struct PairColorsCase {
  std::string text;
  std::vector<std::string> findings;
};

// The four colours of clean.dat against pairs as modders write them: each
// pair and colour outside the palette once, saying which of the two numbers
// names it.
TEST(CheckTable, NamesWhichNumberOfAPairNamesAMissingColour) {
  constexpr int kAdmiralLine = 40;
  const std::string rest = ", which the game's 4 colours do not include";
  const std::vector<PairColorsCase> cases = {
      {"admiral, 3,3", {}},
      {"admiral, 99,99", {"both numbers of pair 1 name colour 99" + rest}},
      {"admiral, 0,1, 99,98",
       {"the first number of pair 2 names colour 99" + rest,
        "the second number of pair 2 names colour 98" + rest}},
      {"admiral, 4,1, 1,-1",
       {"the first number of pair 1 names colour 4" + rest,
        "the second number of pair 2 names colour -1" + rest}},
      // The game's name ends at the blank, the editor's at the comma.
      {"admiral 0,9 9",
       {"the second number of pair 1 names colour 9" + rest,
        "the editor takes 0 pairs from this line, the game reads 1"}},
  };
  for (const auto& [text, findings] : cases) {
    SCOPED_TRACE(text);
    EditorState state = LoadForCheck(CheckFixture("clean.dat"));
    state.document.PutLine(kAdmiralLine, text);
    std::vector<PrintedFinding> expected;
    for (const std::string& finding : findings) expected.push_back({kAdmiralLine + 1, finding});
    EXPECT_EQ(Printed(CheckTable(state)), expected);
  }
}

// The earlier game's table (`col` on its first line, which the load
// overwrites with the header, and 55 vehicle lines, some named as in this
// game) gets one finding for all its lines, and one for the lost "col".
TEST(CheckTable, SaysOnceWhenATableIsOfTheEarlierGame) {
  TableCheck check;
  check.Reload(LoadForCheck(CheckFixture("earlier-game.dat")));
  EXPECT_TRUE(check.ForOtherGame());
  EXPECT_EQ(Printed(check.Findings()),
            (std::vector<PrintedFinding>{
                {1,
                 "the table appears to be for an earlier game of the series: 24 of its 55 "
                 "vehicle lines name a vehicle of this game, which has 103; the 57 findings on "
                 "its lines are left out"},
                {1,
                 "the editor writes its header line over line 1, where the colours below need "
                 "'col': the game then reads no colours"},
            }));
}

// This game's table cut short, even to no vehicle at all, or with a few
// vehicles of its own added, is no table of the earlier game.
TEST(CheckTable, TakesNoShortenedTableOfThisGameForTheEarlierGames) {
  for (const int kept_vehicles : {0, 30, 55, 68}) {
    for (const int own_vehicles : {0, kept_vehicles / 5}) {
      SCOPED_TRACE(std::to_string(kept_vehicles) + " vehicles, " + std::to_string(own_vehicles) +
                   " of them unknown to the game");
      EditorState state = LoadForCheck(CheckFixture("clean.dat"));
      constexpr int kFirstVehicleLine = 40;
      for (int i = 0; i < own_vehicles; ++i) {
        state.document.PutLine(kFirstVehicleLine + i, "ownmod" + std::to_string(i) + ", 1,2");
      }
      const int last = kFirstVehicleLine + 103;
      state.document.PutLine(kFirstVehicleLine + kept_vehicles, "end");
      for (int line = last; line > kFirstVehicleLine + kept_vehicles; --line) {
        state.document.DeleteLine(line);
      }
      TableCheck check;
      check.Reload(state);
      EXPECT_FALSE(check.ForOtherGame());
      const std::vector<Finding> findings = check.Findings();
      ASSERT_FALSE(findings.empty());
      EXPECT_NE(findings.front().line, 1) << FindingText(findings.front());
    }
  }
}

// The window checks again after every edit: the editor's own colour add
// keeps the standard layout, and a ninth pair is one the game never reads.
TEST(CheckTable, FollowsEditsOfTheLoadedTable) {
  EditorState state = LoadedSampleTable();
  ScriptedPrompts prompts({true, true});
  AddTypedColor(state, prompts, "1", "2", "3");
  ASSERT_EQ(state.PaletteCount, 96);
  EXPECT_EQ(CheckTable(state), std::vector<Finding>{});

  constexpr int kAdmiral = 0;  // already has 8 pairs
  ListCombinations(state, kAdmiral);
  AddTypedCombination(state, prompts, kAdmiral, "95", "1");
  ASSERT_EQ(state.Rows.size(), 9u);
  TableCheck check;
  check.Reload(state);
  const auto vehicle = check.VehicleAt(state.document, state.VehicleLine);
  ASSERT_TRUE(vehicle);
  EXPECT_EQ(PairsRead(*vehicle), 8);
  EXPECT_EQ(Printed(CheckTable(state)),
            (std::vector<PrintedFinding>{
                {state.VehicleLine + 1,
                 "the game reads 8 of the 9 pairs on this line and ignores pair 9"}}));
}

}  // namespace
}  // namespace tintwright
