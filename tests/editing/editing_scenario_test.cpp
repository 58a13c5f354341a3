// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "document/document_file.h"
#include "document/table_reading.h"
#include "editing/combinations.h"
#include "editing/open_document.h"
#include "editing/palette_colors.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

namespace fs = std::filesystem;

// Runs pair and colour edits in one session and compares the saved file byte for byte with a
// stored result. The order matters because later steps depend on the state left by earlier ones:
// pair 95,0 is accepted only once the first added colour has become number 95, and the second
// becomes 96, which is then deleted.
TEST(EditingScenario, ChainedEditsSaveExactlyTheExpectedFile) {
  constexpr int kBanshee = 4;
  EditorState state;
  ScriptedPrompts prompts({true, true, true, true, true, true});

  OpenDocument(state, kSampleTable, NoVehicle);
  ListCombinations(state, kBanshee);
  AddTypedCombination(state, prompts, kBanshee, "5", "7");
  AddTypedColor(state, prompts, "10", "200", "35");
  AddTypedCombination(state, prompts, kBanshee, "95", "0");
  AddTypedColor(state, prompts, "1", "2", "3");
  DeleteTypedColor(state, prompts, "96");
  ASSERT_FALSE(state.Rows.empty());
  ASSERT_TRUE(state.Rows.front().second.has_value());
  // Banshee's first pair in the sample is 12,12, so this removes an original pair and leaves the
  // added ones.
  state.PickedFirst = state.Rows.front().first;
  state.PickedSecond = *state.Rows.front().second;
  DeletePickedCombination(state, prompts, kBanshee);

  const TempFolder folder;
  const fs::path saved = folder.File("carcols.dat");
  SaveDocument(state.document, saved);
  EXPECT_EQ(ReadBytes(saved), ReadBytes(std::string(TINTWRIGHT_FIXTURES) + "/carcols.edited.dat"));
  EXPECT_EQ(prompts.told.size(), 1u);
}

}  // namespace
}  // namespace tintwright
