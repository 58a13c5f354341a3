// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/open_document.h"

#include <gtest/gtest.h>

#include "document/table_reading.h"
#include "editing/combinations.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"
#include "error_message.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

namespace fs = std::filesystem;

// Checks that opening a table re-aims the remembered vehicle line by the new file's layout, even
// when its palette then fails to read. The first two tests open the sample with one line added
// above "car", so a line number kept from the old document would point one vehicle too early.
// Index 4 counts from the line after "car": 130 + 1 + 4 = 135 in the sample, 136 in the changed
// file.
constexpr int kBanshee = 4;

// The sample table with one more colour before "car", which moves every
// vehicle line down by one; `last_colour` is the text of that colour's line.
fs::path SampleWithExtraColour(const TempFolder& folder, const std::string& last_colour) {
  auto document = LineDocument::FromText(LoadedSampleTable().document.Text());
  document.InsertLine(126, last_colour);
  const fs::path path = folder.File("carcols.dat");
  WriteBytes(path, document.Text());
  return path;
}

TEST(OpenDocument, AimsTheChosenVehicleAtItsLineInTheNewFile) {
  EditorState state = LoadedSampleTable();
  ListCombinations(state, kBanshee);
  ASSERT_EQ(state.VehicleLine, 135);
  const TempFolder folder;
  const fs::path path = SampleWithExtraColour(folder, "1,2,3 # 95 Userdefined color");

  OpenDocument(state, path, kBanshee);
  EXPECT_EQ(state.CarLine, 131);
  EXPECT_EQ(state.VehicleLine, 136);

  ScriptedPrompts prompts({true});
  AddTypedCombination(state, prompts, kBanshee, "1", "1");
  EXPECT_EQ(state.document.GetLine(136), "banshee, 12,12, 13,13, 14,14, 1,2, 2,1, 1,3, 3,1, 1,1");
}

TEST(OpenDocument, AimsTheVehicleEvenWhenThePaletteFailsToRead) {
  EditorState state = LoadedSampleTable();
  ListCombinations(state, kBanshee);
  const TempFolder folder;
  const fs::path path = SampleWithExtraColour(folder, "1,2,blue");

  // Blue is read from its first three characters, hence 'blu'. The error leaves OpenDocument only
  // after the line was moved from 135 to 136.
  EXPECT_EQ(ErrorMessage([&] { OpenDocument(state, path, kBanshee); }),
            "'blu' is not a valid integer value");
  EXPECT_EQ(state.VehicleLine, 136);
}

// Starts from 7, so both a reset and a fresh aim would show.
TEST(OpenDocument, LeavesVehicleLineAloneWithoutAChosenVehicle) {
  EditorState state;
  state.VehicleLine = 7;
  OpenDocument(state, kSampleTable, NoVehicle);
  EXPECT_EQ(state.VehicleLine, 7);
}

}  // namespace
}  // namespace tintwright
