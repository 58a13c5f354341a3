// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/combinations.h"

#include <gtest/gtest.h>

#include <optional>

#include "document/table_reading.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"
#include "error_message.h"

namespace tintwright {
namespace {

// Exercises listing, adding and deleting a vehicle's colour pairs, where a vehicle's index leads
// to a text line counted from the car line. ListCombinations fills VehicleLine, VehicleText and
// Rows from that line, and the two edits rewrite the line in the document and refresh those
// fields. The edit tests list a vehicle first, then pass the same index to the edit.
// ScriptedPrompts supplies the answers and records the questions, so a test can tell a refusal
// made before the question from a cancelled one.
constexpr int kAdmiral = 0;
constexpr int kBanshee = 4;
constexpr int kZebra = 102;

// A second of nullopt stands for a row whose first number was read before the listing failed on
// its partner, which differs from an empty string.
CombinationRow Row(std::string first, std::optional<std::string> second) {
  return {std::move(first), std::move(second)};
}

TEST(ListCombinations, FindsEachVehicleByItsPlaceAfterTheCarLine) {
  ASSERT_EQ(VehicleTable[kZebra], "zebra");
  EditorState state = LoadedSampleTable();

  // The car line of the sample is 130, so index 0 gives 130 + 1 + 0 = 131 and index 102 gives 233.
  ListCombinations(state, kAdmiral);
  EXPECT_EQ(state.VehicleLine, 131);
  EXPECT_EQ(state.VehicleText, "admiral, 34,34, 35,35, 37,37, 39,39, 41,41, 43,43, 45,45, 47,47");
  ASSERT_EQ(state.Rows.size(), 8u);
  EXPECT_EQ(state.Rows.front(), Row("34", "34"));
  EXPECT_EQ(state.Rows.back(), Row("47", "47"));

  ListCombinations(state, kZebra);
  EXPECT_EQ(state.VehicleLine, 233);
  // The repeated 1,31 must stay: rows mirror the line in order and are not merged.
  EXPECT_EQ(state.Rows,
            (std::vector<CombinationRow>{Row("1", "31"), Row("1", "32"), Row("1", "31")}));
}

// The expected errors fit a pair count of half the commas, worked out before any row is read.
// "bus, 1,2," has three commas, giving 1.5 and no rows. "x, 1,2, 3," has four, giving two pairs,
// but the empty text after the last comma is no item, so reading item 4 fails with the row for 3
// half filled.
TEST(ListCombinations, MalformedLinesKeepTheRowsReadBeforeTheFailure) {
  const struct {
    std::string line;
    std::vector<CombinationRow> rows;
    std::string error;  // empty when the listing succeeds
  } cases[] = {
      {"admiral, 34,34, 35,35, 37,37", {Row("34", "34"), Row("35", "35"), Row("37", "37")}, ""},
      {"x,\t7 , 8\t", {Row("7", "8")}, ""},
      {"noPairs", {}, ""},
      {"", {}, ""},
      {"bus, 1,2,", {}, "'1.5' is not a valid integer value"},
      {"x, 1,2, 3,4, 5", {}, "'2.5' is not a valid integer value"},
      {"x, 1,2, 3,", {Row("1", "2"), Row("3", std::nullopt)}, "List index out of bounds (4)"},
      {"x,,", {Row("", std::nullopt)}, "List index out of bounds (2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EditorState state = LoadedSampleTable();
    state.document.PutLine(131, c.line);
    EXPECT_EQ(ErrorMessage([&] { ListCombinations(state, kAdmiral); }), c.error);
    EXPECT_EQ(state.Rows, c.rows);
    // The raw line is expected even after a failure, so VehicleText has to be set before the pairs
    // are parsed.
    EXPECT_EQ(state.VehicleText, c.line);
  }
}

TEST(ListCombinations, BeforeAnyLoadReadsThePlaceholderLines) {
  EditorState state;
  ListCombinations(state, kAdmiral);
  EXPECT_EQ(state.VehicleLine, 1);
  EXPECT_EQ(state.VehicleText, state.document.GetLine(1));
  EXPECT_TRUE(state.Rows.empty());
}

TEST(AddTypedCombination, AppendsThePairAsConvertedAndListsAgain) {
  EditorState state = LoadedSampleTable();
  ListCombinations(state, kBanshee);
  ScriptedPrompts prompts({true});

  AddTypedCombination(state, prompts, kBanshee, " 05", "7");

  // The question quotes the text as typed, blank and zero included, while the line below receives
  // the converted number 5.
  EXPECT_EQ(prompts.asked,
            std::vector<std::string>{"Are you sure you want to add the combination  05,7 for the "
                                     "selected car?"});
  EXPECT_EQ(state.document.GetLine(135), "banshee, 12,12, 13,13, 14,14, 1,2, 2,1, 1,3, 3,1, 5,7");
  EXPECT_EQ(state.Rows.back(), Row("5", "7"));
  EXPECT_EQ(state.Rows.size(), 8u);
}

// The sample palette has 95 colours, so 94 is the highest index accepted and 95 is turned away in
// either position without a question. $A and x1f are read as hexadecimal and written in decimal,
// as 10 and 31.
TEST(AddTypedCombination, AddsOnlyPaletteColoursAfterAYes) {
  const struct {
    std::string first, second;
    bool answer;
    bool asks;
    std::string appended;
  } cases[] = {
      {"94", "0", true, true, ", 94,0"},    {"-1", "3", true, true, ", -1,3"},
      {"$A", "x1f", true, true, ", 10,31"}, {"5", "7", false, true, ""},
      {"95", "0", true, false, ""},         {"0", "95", true, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + "," + c.second);
    EditorState state = LoadedSampleTable();
    ListCombinations(state, kBanshee);
    const std::string before = state.document.GetLine(135);
    ScriptedPrompts prompts(c.asks ? std::deque<bool>{c.answer} : std::deque<bool>{});
    AddTypedCombination(state, prompts, kBanshee, c.first, c.second);
    EXPECT_EQ(prompts.asked.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(state.document.GetLine(135), before + c.appended);
  }
}

TEST(AddTypedCombination, RefusesTextsThatAreNotNumbersAndInconsistentPalettes) {
  EditorState state = LoadedSampleTable();
  ListCombinations(state, kBanshee);
  const std::string before = state.document.Text();
  ScriptedPrompts prompts;

  EXPECT_EQ(ErrorMessage([&] { AddTypedCombination(state, prompts, kBanshee, "1", "1x"); }),
            "'1x' is not a valid integer value");

  // Shortening Palette in memory puts it out of step with the unchanged text. Both 1 and 2 are
  // still in range, so only that mismatch can cause the refusal.
  state.Palette.pop_back();
  AddTypedCombination(state, prompts, kBanshee, "1", "2");
  EXPECT_EQ(state.document.Text(), before);
}

// A match takes in the comma and blank before the pair, so in "x, 5,6,5,6" only the first goes and
// ",5,6" stays. A digit on either side makes it another number, as in 5,61 and 15,6, but "# trim"
// may follow directly. Letters match in either case.
TEST(DeletePickedCombination, RemovesEveryWholePairOccurrence) {
  const struct {
    std::string line, first, second, result;
  } cases[] = {
      {"x, 5,6, 1,2, 5,6", "5", "6", "x, 1,2"}, {"x, 5,6, 5,61", "5", "6", "x, 5,61"},
      {"x, 5,61, 5,6", "5", "6", "x, 5,61"},    {"x, 15,6, 5,6", "5", "6", "x, 15,6"},
      {"x, 1,2", "5", "6", "x, 1,2"},           {"x, A,b, 1,2", "a", "B", "x, 1,2"},
      {"x, 5,6,5,6", "5", "6", "x,5,6"},        {"x, 5,6# trim", "5", "6", "x# trim"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EditorState state = LoadedSampleTable();
    state.document.PutLine(131, c.line);
    ListCombinations(state, kAdmiral);
    state.PickedFirst = c.first;
    state.PickedSecond = c.second;
    ScriptedPrompts prompts({true});
    DeletePickedCombination(state, prompts, kAdmiral);
    // The question comes before the search, so it is asked even for "x, 1,2", which holds no 5,6.
    EXPECT_EQ(prompts.asked,
              std::vector<std::string>{"Are you sure you want to delete this combination?"});
    EXPECT_EQ(state.document.GetLine(131), c.result);
    EXPECT_EQ(state.VehicleText, c.result);
  }
}

TEST(DeletePickedCombination, ChangesNothingWithoutAYesOrAConsistentPalette) {
  EditorState state = LoadedSampleTable();
  ListCombinations(state, kAdmiral);
  // The pair 34,34 is on admiral's line, so a delete that went ahead would alter the text compared
  // at the end.
  state.PickedFirst = state.PickedSecond = "34";
  const std::string before = state.document.Text();

  ScriptedPrompts cancelled({false});
  DeletePickedCombination(state, cancelled, kAdmiral);
  EXPECT_EQ(cancelled.asked.size(), 1u);

  state.Palette.push_back(0);
  ScriptedPrompts never_asked;
  DeletePickedCombination(state, never_asked, kAdmiral);

  EXPECT_EQ(state.document.Text(), before);
}

TEST(PairEdits, DoNothingWhileNoVehicleIsChosen) {
  EditorState state = LoadedSampleTable();
  ListCombinations(state, NoVehicle);  // the box emptied: its index is -1
  EXPECT_EQ(state.VehicleLine, 130);
  state.PickedFirst = "1";
  state.PickedSecond = "2";
  const std::string before = state.document.Text();
  ScriptedPrompts prompts;

  // These are the indexes just outside the table, -1 and 103. By the line arithmetic they would
  // reach the car line at 130 and the line after zebra at 234, so both edits must stop before
  // touching the text.
  for (const int index : {NoVehicle, static_cast<int>(VehicleTable.size())}) {
    AddTypedCombination(state, prompts, index, "1", "2");
    DeletePickedCombination(state, prompts, index);
  }

  EXPECT_EQ(state.document.Text(), before);
  EXPECT_EQ(state.document.GetLine(130), "car");
  EXPECT_TRUE(prompts.asked.empty());
}

}  // namespace
}  // namespace tintwright
