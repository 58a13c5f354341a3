// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/palette_colors.h"

#include <gtest/gtest.h>

#include "document/palette.h"
#include "editing/combinations.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"

namespace tintwright {
namespace {

// Checks adding and deleting palette colours from typed texts, with scripted answers standing in
// for the user. An added colour goes in above "car" and a deleted one comes out there, so the
// tests follow "car", the palette count and the remembered vehicle line together. ListCombinations
// has to run first where a test expects the vehicle line to follow banshee. Runs of blanks planted
// in otherwise unrelated lines reveal how often an operation halved them.
constexpr int kBanshee = 4;
// Follows "Color " and the number exactly as it was typed.
const std::string kDeletedNotice =
    " deleted from database.\rPlease keep in mind that all color numbers behind this one go "
    "down 1 ID.";

// Red sits in the lowest byte: Rgb(1, 2, 255) is 0xFF0201.
Color Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

// Numbers start at 0, so 95 colours make the next one 95. Its line is 126, just after the last
// colour, which moves "end" to 127, "car" from 130 to 131 and banshee from 135 to 136.
TEST(AddTypedColor, InsertsAfterTheLastColourAndMovesTheVehicleLine) {
  EditorState state = LoadedSampleTable();
  ListCombinations(state, kBanshee);
  ScriptedPrompts prompts({true});

  AddTypedColor(state, prompts, "10", "200", "35");

  EXPECT_EQ(prompts.asked, std::vector<std::string>{"Are you sure you want to add this color to "
                                                    "the colorlist? Its number will be 95"});
  EXPECT_EQ(state.document.GetLine(126), "10,200,35 # 95 Userdefined color");
  EXPECT_EQ(state.document.GetLine(127), "end");
  EXPECT_EQ(state.CarLine, 131);
  EXPECT_EQ(state.PaletteCount, 96);
  EXPECT_TRUE(PaletteIsConsistent(state));
  EXPECT_EQ(state.Palette[95], Rgb(10, 200, 35));
  EXPECT_EQ(state.VehicleLine, 136);
  EXPECT_EQ(state.document.GetLine(state.VehicleLine).substr(0, 8), "banshee,");
}

TEST(AddTypedColor, CancelInsertsNothingButStillHalvesBlanksAndRebuilds) {
  EditorState state = LoadedSampleTable();
  ListCombinations(state, kBanshee);
  state.document.PutLine(127, "a    b");
  // Emptied so that the 95 colours found afterwards can only come from a rebuild.
  state.Palette.clear();
  const int vehicle_line = state.VehicleLine;
  ScriptedPrompts prompts({false});

  AddTypedColor(state, prompts, "10", "200", "35");

  EXPECT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(state.document.GetLine(126), "end");
  EXPECT_EQ(state.document.GetLine(127), "a  b");
  EXPECT_EQ(state.CarLine, 130);
  EXPECT_EQ(state.Palette.size(), 95u);
  EXPECT_EQ(state.VehicleLine, vehicle_line);
}

// The check before inserting takes the whole number, while reading back takes three characters of
// blue: "+255" is accepted, written as typed and read as "+25", so 25. Negative components wrap to
// a byte, -5 to 251, and "$10" is hexadecimal 16. A component over 255, an empty text or a
// trailing blank ends the operation before it asks.
TEST(AddTypedColor, WritesTheTextsAsTypedAndReadsBlueFromItsFirstThreeCharacters) {
  const struct {
    std::string red, green, blue;
    std::string line;  // empty when nothing may be asked or inserted
    Color read_back;
  } cases[] = {
      {" 7", "0", "0", " 7,0,0 # 95 Userdefined color", Rgb(7, 0, 0)},
      {"1", "2", "-1", "1,2,-1 # 95 Userdefined color", Rgb(1, 2, 255)},
      {"-5", "$10", "3", "-5,$10,3 # 95 Userdefined color", Rgb(251, 16, 3)},
      {"0", "0", "+255", "0,0,+255 # 95 Userdefined color", Rgb(0, 0, 25)},
      {"0", "0", "0255", "0,0,0255 # 95 Userdefined color", Rgb(0, 0, 25)},
      {"0", "0", "0xFF", "0,0,0xFF # 95 Userdefined color", Rgb(0, 0, 15)},
      {"0", "0", "256", "", 0},
      {"255", "256", "0", "", 0},
      {"1", "2", "", "", 0},
      {"1", "2", "3 ", "", 0},
      {"1x", "2", "3", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.red + "|" + c.green + "|" + c.blue);
    EditorState state = LoadedSampleTable();
    const bool inserts = !c.line.empty();
    // A refused row gets an empty script, so a confirmation asked by mistake fails the test.
    ScriptedPrompts prompts(inserts ? std::deque<bool>{true} : std::deque<bool>{});

    AddTypedColor(state, prompts, c.red, c.green, c.blue);

    EXPECT_EQ(prompts.asked.size(), inserts ? 1u : 0u);
    EXPECT_EQ(state.PaletteCount, inserts ? 96 : 95);
    if (inserts) {
      EXPECT_EQ(state.document.GetLine(126), c.line);
      // at() throws if the palette did not grow to 96 colours, where [] would read past its end.
      EXPECT_EQ(state.Palette.at(95), c.read_back);
    }
  }
}

TEST(AddTypedColor, BeforeAnyLoadGoesToTheTopAndThenNowhere) {
  EditorState state;
  ScriptedPrompts prompts({true, true});

  AddTypedColor(state, prompts, "1", "2", "3");
  EXPECT_EQ(state.document.GetLine(0), "1,2,3 # 0 Userdefined color");
  EXPECT_EQ(state.ColorInsertLine, -4);
  EXPECT_EQ(state.PaletteCount, -35);
  EXPECT_EQ(state.VehicleLine, 1);

  const std::string before = state.document.Text();
  AddTypedColor(state, prompts, "4", "5", "6");
  EXPECT_EQ(prompts.asked.back(),
            "Are you sure you want to add this color to the colorlist? Its number will be -35");
  EXPECT_EQ(state.document.Text(), before);
  EXPECT_EQ(state.VehicleLine, 1);
}

// The sample table with user colours 95 and 96 added and banshee chosen.
EditorState SampleWithTwoUserColours() {
  EditorState state = LoadedSampleTable();
  // Chosen before the colours are added, so each insertion carries the vehicle line along, from
  // 135 to 137.
  ListCombinations(state, kBanshee);
  ScriptedPrompts prompts({true, true});
  AddTypedColor(state, prompts, "10", "20", "30");
  AddTypedColor(state, prompts, "40", "50", "60");
  return state;
}

// Numbers below 95, negative ones included, count as game colours; with two user colours 96 is the
// last that exists. Use is looked for by value, so "+96" and "$60" both find 96, and a line
// holding 196 blocks it too.
TEST(DeleteTypedColor, RefusesGameColoursMissingColoursAndColoursInUse) {
  const struct {
    std::string typed;
    std::string vehicle_line;  // written over banshee's line first, when not empty
    std::string message;
  } cases[] = {
      {"94", "", "Sorry, but you canno delete original vice city colors."},
      {"-3", "", "Sorry, but you canno delete original vice city colors."},
      {"97", "", "Sorry, but that color does not exist."},
      {"96", "banshee, 96,1", "a car is still using that color, cant delete it"},
      {"96", "banshee, 196,1", "a car is still using that color, cant delete it"},
      {"+96", "banshee, 1,96", "a car is still using that color, cant delete it"},
      {"$60", "banshee, 1,96", "a car is still using that color, cant delete it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + " / " + c.vehicle_line);
    EditorState state = SampleWithTwoUserColours();
    if (!c.vehicle_line.empty()) state.document.PutLine(state.VehicleLine, c.vehicle_line);
    // Planted after the two additions, since those halve blanks themselves.
    state.document.PutLine(10, "a    b");
    const int vehicle_line = state.VehicleLine;
    ScriptedPrompts prompts;

    DeleteTypedColor(state, prompts, c.typed);

    EXPECT_EQ(prompts.told, std::vector<std::string>{c.message});
    EXPECT_EQ(state.PaletteCount, 97);
    EXPECT_EQ(state.VehicleLine, vehicle_line);
    EXPECT_EQ(state.document.GetLine(10), "a  b") << "one blank-run pass after a refusal";
  }
}

TEST(DeleteTypedColor, DeletesAUserColourAndMovesTheVehicleLineUp) {
  EditorState state = SampleWithTwoUserColours();
  ASSERT_EQ(state.VehicleLine, 137);
  // Four blanks count the passes: one leaves two, a second leaves one.
  state.document.PutLine(10, "a    b");
  ScriptedPrompts prompts;

  DeleteTypedColor(state, prompts, "095");

  EXPECT_EQ(prompts.told, std::vector<std::string>{"Color 095" + kDeletedNotice});
  EXPECT_EQ(state.document.GetLine(126), "40,50,60 # 96 Userdefined color");
  EXPECT_EQ(state.CarLine, 131);
  EXPECT_EQ(state.PaletteCount, 96);
  EXPECT_EQ(state.Palette[95], Rgb(40, 50, 60));
  EXPECT_EQ(state.VehicleLine, 136);
  EXPECT_EQ(state.document.GetLine(state.VehicleLine).substr(0, 8), "banshee,");
  EXPECT_EQ(state.document.GetLine(10), "a b") << "two blank-run passes after a deletion";
}

TEST(DeleteTypedColor, IgnoresTextsThatAreNotIntegers) {
  EditorState state = SampleWithTwoUserColours();
  // An unchanged text also proves that no blank-run pass ran, since one would shorten this line.
  state.document.PutLine(10, "a    b");
  const std::string before = state.document.Text();
  ScriptedPrompts prompts;

  for (const std::string typed : {"", "95 ", "9 5", "x"}) DeleteTypedColor(state, prompts, typed);

  EXPECT_TRUE(prompts.told.empty());
  EXPECT_EQ(state.document.Text(), before);
}

}  // namespace
}  // namespace tintwright
