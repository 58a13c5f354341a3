#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "document/document_file.h"
#include "editing/combinations.h"
#include "editing/open_document.h"
#include "editing/palette_colors.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"

namespace tintwright {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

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
  state.PickedFirst = state.Rows.front().first;
  state.PickedSecond = *state.Rows.front().second;
  DeletePickedCombination(state, prompts, kBanshee);

  const auto saved = std::filesystem::temp_directory_path() / "editing_scenario_saved.dat";
  SaveDocument(state.document, saved.string());
  EXPECT_EQ(ReadBytes(saved), ReadBytes(std::string(TINTWRIGHT_FIXTURES) + "/carcols.edited.dat"));
  EXPECT_EQ(prompts.told.size(), 1u);
  std::filesystem::remove(saved);
}

}  // namespace
}  // namespace tintwright
