// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check kept between edits against a check of the whole table afresh.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "checks/check_fixtures.h"
#include "checks/finding_print.h"
#include "checks/load_for_check.h"
#include "checks/table_check.h"
#include "document/editor_error.h"
#include "document/table_reading.h"
#include "editing/combinations.h"
#include "editing/palette_colors.h"
#include "editing/sample_table.h"

namespace tintwright {
namespace {

class YesPrompts : public Prompts {
 public:
  bool ConfirmPrompt(const std::string&) override { return true; }
  void InfoMessage(const std::string&) override {}
};

// The kept check must say what a fresh one says, about the whole table and
// about the line just edited.
void ExpectSameAsAFreshCheck(const TableCheck& kept, const EditorState& state, int line) {
  TableCheck fresh;
  fresh.Reload(state);
  EXPECT_EQ(kept.Findings(), fresh.Findings());
  EXPECT_EQ(kept.ForOtherGame(), fresh.ForOtherGame());
  EXPECT_EQ(kept.VehicleAt(state.document, line), fresh.VehicleAt(state.document, line));
}

struct RewriteCase {
  int line;  // 0-based
  std::string text;
  std::string table = "clean.dat";
};

// Rewrites that change what a line means to the game's sections, or the
// editor's landmark, or the number of lines, besides plain pair edits.
TEST(TableCheck, FollowsARewrittenLineAsAFreshCheckDoes) {
  const std::vector<RewriteCase> cases = {
      {40, "admiral, 0,1, 2,3"},  // a pair added
      {40, "admiral 0,1, 2,3"},   // now split otherwise by the editor
      {40, "zufika, 0,1"},        // another vehicle
      {40, "# admiral, 0,1"},     // no vehicle any more
      {40, ""},
      {40, "end, 0,1"},                   // closes the vehicle section
      {40, "admiral, 0,1\r\nbus"},        // one line more
      {35, "end, 1,2"},                   // still closes the colour section
      {35, "1,2"},                        // a colour line instead
      {30, "col, 1,2"},                   // still opens it
      {30, "#col"},                       // opens nothing
      {39, "car, 1,2"},                   // opens the vehicles, but is no landmark to the editor
      {38, "car, 1,2", "short-gap.dat"},  // whose colour findings then go
      {39, "cars"},
      {32, "1,2"},                                    // a colour the editor cannot read
      {32, "245,245,245", "unreadable-colours.dat"},  // read again
      {31, "0,x0y,0", "unreadable-colours.dat"},      // before another unreadable one
      {31, "1x,2,3", "early-col.dat"},  // beside the finding of a colour on another line
      {31, "1,2,3", "early-col.dat"},
      {32, "# 1,2,3"},  // no colour for the game
      {5, "bus, 1,2"},  // outside every section
      {5, "col"},       // a second colour section
      {143, "end"},     // past the last line
  };
  for (const auto& [line, text, table] : cases) {
    SCOPED_TRACE(table + ":" + std::to_string(line) + ": " + text);
    EditorState state = LoadForCheck(CheckFixture(table));
    TableCheck kept;
    kept.Reload(state);
    state.document.PutLine(line, text);
    kept.LineChanged(state, line);
    ExpectSameAsAFreshCheck(kept, state, line);
  }
}

// Texts a random rewrite puts on a line: vehicle lines of every kind, and
// lines that change the sections.
const std::vector<std::string> kTexts = {
    "admiral, 0,1",
    "pcj600, 1,2, 3,0",
    "landstal, 0,1",
    "cheetah 3,1, 2,1 0,1",
    "bus, 1,2, red",
    "bus, 1,2, 3,",
    ", 1,2",
    "1,2,3",
    "# comment",
    "",
    "end",
    "col",
    "car",
    "cars, 0,1",
    "zebra, 9,9, 1,1",
    "x, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8, 9,9",
};

// Random edits as the window makes them (pairs added and deleted through
// the editor, colours added and deleted, and any line rewritten), each
// followed by the check's update, compared with a fresh check every time.
TEST(TableCheck, FollowsRandomEditsAsAFreshCheckDoes) {
  const std::vector<std::string> tables = {kSampleTable, CheckFixture("modder-lines.dat"),
                                           CheckFixture("another-game.dat"),
                                           CheckFixture("ignored-pairs.dat")};
  std::mt19937 random(20261215);
  const auto below = [&random](int limit) {
    return std::uniform_int_distribution<int>(0, limit - 1)(random);
  };
  YesPrompts yes;
  for (const std::string& table : tables) {
    SCOPED_TRACE(table);
    EditorState state = LoadForCheck(table);
    TableCheck kept;
    kept.Reload(state);
    for (int step = 0; step < 150; ++step) {
      const int vehicle = below(static_cast<int>(VehicleTable.size()));
      const int kind = below(10);
      int line = 0;
      try {
        if (kind < 6) {
          // The window lists the chosen vehicle before any pair edit; its
          // line is the one the edit rewrites.
          ListCombinations(state, vehicle);
        }
      } catch (const EditorError&) {
        // A line with an odd number of commas lists nothing, but takes pairs.
      }
      try {
        if (kind < 4) {
          line = state.VehicleLine;
          AddTypedCombination(state, yes, vehicle, std::to_string(below(6) - 1),
                              std::to_string(below(6)));
        } else if (kind < 6) {
          line = state.VehicleLine;
          if (!state.Rows.empty()) {
            const CombinationRow& row = state.Rows[below(static_cast<int>(state.Rows.size()))];
            state.PickedFirst = row.first;
            state.PickedSecond = row.second.value_or("");
          }
          DeletePickedCombination(state, yes, vehicle);
        } else if (kind < 9) {
          line = below(state.document.LineCount() + 2);
          state.document.PutLine(line, kTexts[below(static_cast<int>(kTexts.size()))]);
        }
      } catch (const EditorError&) {
        // The edit's own listing failed; the line has changed all the same.
      }
      if (kind < 9) {
        kept.LineChanged(state, line);
      } else {
        try {
          AddTypedColor(state, yes, "1", "2", "3");
        } catch (const EditorError&) {
        }
        kept.Reload(state);
      }
      SCOPED_TRACE("step " + std::to_string(step) + ", line " + std::to_string(line));
      ExpectSameAsAFreshCheck(kept, state, line);
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tintwright
