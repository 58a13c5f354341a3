#include "checks/table_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/check_fixtures.h"
#include "document/document_file.h"
#include "document/editor_error.h"
#include "editing/combinations.h"
#include "editing/palette_colors.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"

namespace tintwright {
namespace {

// The state after loading the file in the editor. A load that stops at a
// palette line keeps what it read, as the window and the checker do.
EditorState LoadedForCheck(const std::string& path) {
  EditorState state;
  try {
    LoadDocument(state, path);
  } catch (const EditorError&) {
  }
  return state;
}

struct FixtureCase {
  std::string path;
  std::vector<Finding> findings;
};

TEST(CheckTable, ListsWhereTheEditorAndTheGameReadAFixtureDifferently) {
  const std::vector<FixtureCase> cases = {
      {kSampleTable, {}},
      {CheckFixture("clean.dat"), {}},
      {CheckFixture("short-gap.dat"),
       {{35,
         "a colour added now goes in here, announced as 3; the game numbers it 3 and moves its "
         "colour 3 to 4"},
        {39, "the editor counts 3 colours before this line, the game reads 4"}}},
      {CheckFixture("long-gap.dat"),
       {{36, "the editor cannot read colour 4: 'end' is not a valid integer value"},
        {37,
         "a colour added now goes in here, announced as 5, but the game will not read it as a "
         "colour"},
        {41, "the editor counts 5 colours before this line, the game reads 4"}}},
      {CheckFixture("early-col.dat"),
       {{32, "the editor reads colour 0 from this line, the game from line 30"},
        {36, "a colour added now goes in here, announced as 4; the game numbers it 6"},
        {40, "the editor counts 4 colours before this line, the game reads 6"}}},
      {CheckFixture("unreadable-colours.dat"),
       {{33, "the editor cannot read colour 1: '245 245 245' is not a valid integer value"},
        {35, "the editor cannot read colour 3: '' is not a valid integer value"},
        {143, "pair 1 names colour 7, which the game's 4 colours do not include"}}},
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
       {{43, "pair 1 names colour 4, which the game's 4 colours do not include"},
        {43, "pair 2 names colour -1, which the game's 4 colours do not include"}}},
      {CheckFixture("no-col.dat"),
       {{1, "no line opens a colour section ('col'): the game reads no colours"}}},
      {CheckFixture("no-car.dat"),
       {{1, "no line reads exactly 'car': the editor finds no colours and no vehicles"},
        {1, "no line opens a vehicle section ('car'): the game reads no vehicles"}}},
  };
  for (const auto& [path, findings] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(CheckTable(LoadedForCheck(path)), findings);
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
  EXPECT_EQ(PairsTheGameReads(state, state.VehicleLine), 8);
  EXPECT_EQ(
      CheckTable(state),
      (std::vector<Finding>{{state.VehicleLine + 1,
                             "the game reads 8 of the 9 pairs on this line and ignores pair 9"}}));
}

}  // namespace
}  // namespace tintwright
