// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random sessions of pair and colour edits, answered both ways, with saves,
// undos and redos among them, checked against a model that keeps the bytes
// of every text the session passed through: each undo and redo must give
// back those bytes, and the numbers derived from them as a fresh rebuild
// finds them.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/palette.h"
#include "document/table_reading.h"
#include "editing/combinations.h"
#include "editing/edit_history.h"
#include "editing/palette_colors.h"
#include "editing/recolor.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

// A table shaped like the game's: comments down to line 30, `colours`
// palette lines, four closing lines, "car" and the 103 vehicle lines. Some
// lines hold runs of blanks for the blank-run pass to halve.
std::string GeneratedTable(std::mt19937& random, int colours) {
  const auto number = [&](int below) { return std::to_string(random() % below); };
  const auto blanks = [&] { return std::string(1 + random() % 5, ' '); };
  std::string text = "# generated table\r\n";
  for (int line = 1; line < PaletteFirstLine - 1; ++line) text += "#" + blanks() + "note\r\n";
  text += "col\r\n";
  for (int c = 0; c < colours; ++c) {
    text += number(256) + "," + number(256) + "," + number(256) + blanks() + "# " +
            std::to_string(c) + "\r\n";
  }
  text += "end\r\n\r\n#" + blanks() + "vehicles\r\n#\r\ncar\r\n";
  for (const std::string_view name : VehicleTable) {
    text += std::string(name);
    for (unsigned pair = random() % 5; pair > 0; --pair) {
      text += "," + blanks() + number(colours) + "," + number(colours);
    }
    text += "\r\n";
  }
  return text + "end\r\n";
}

// What the session has been through: the texts in order, which of them the
// history stands at, and which was saved.
struct Model {
  std::vector<std::string> texts;
  std::vector<StateBesideText> numbers;
  std::size_t at = 0;
  std::optional<std::size_t> saved = 0;
};

class RandomSession {
 public:
  // Each session edits the pairs of one vehicle, so that VehicleLine, like
  // the numbers, follows from the text alone.
  RandomSession(const std::filesystem::path& table, unsigned seed)
      : random_(seed), chosen_(static_cast<int>(random_() % VehicleTable.size())) {
    LoadDocument(state_, table);
    ListCombinations(state_, chosen_);
    model_.texts.push_back(state_.document.Text());
    model_.numbers.push_back(StateBesideText::Of(state_));
  }

  void RunCommands(int count) {
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE("command " + std::to_string(i));
      const unsigned kind = random_() % 11;
      if (kind < 2) {
        if (!Replay(true)) return;
      } else if (kind < 3) {
        if (!Replay(false)) return;
      } else if (kind < 4) {
        Save();
      } else {
        Edit(kind);
      }
    }
  }

  // Undoes to the loaded text and redoes to the last, step by step. A
  // replay that failed moved the model nowhere, so the loops stop there.
  void UndoAllAndRedoAll() {
    while (model_.at > 0) {
      if (!Replay(true)) return;
    }
    EXPECT_FALSE(history_.Undo().done);
    while (model_.at + 1 < model_.texts.size()) {
      if (!Replay(false)) return;
    }
    EXPECT_FALSE(history_.Redo().done);
  }

 private:
  void Edit(unsigned kind) {
    const bool yes = random_() % 3 != 0;
    ScriptedPrompts prompts({yes});
    history_.BeginCommand();
    switch (kind) {
      case 4:
      case 5:
        AddTypedCombination(state_, prompts, chosen_, std::to_string(random_() % 100),
                            std::to_string(random_() % 100));
        break;
      case 6:
      case 7:
        ListCombinations(state_, chosen_);
        if (!state_.Rows.empty()) {
          const CombinationRow& row = state_.Rows[random_() % state_.Rows.size()];
          state_.PickedFirst = row.first;
          state_.PickedSecond = row.second.value_or("");
        }
        DeletePickedCombination(state_, prompts, chosen_);
        break;
      case 8:
        AddTypedColor(state_, prompts, std::to_string(random_() % 256),
                      std::to_string(random_() % 256), std::to_string(random_() % 256));
        break;
      case 9:
        DeleteTypedColor(state_, prompts, std::to_string(GameColorCount - 1 + random_() % 4));
        break;
      default:
        RecolorPaletteColor(
            state_, static_cast<int>(random_() % 100) - 1,
            MakeColor(static_cast<int>(random_() % 256), static_cast<int>(random_() % 256),
                      static_cast<int>(random_() % 256)));
        break;
    }
    history_.EndCommand();
    std::string text = state_.document.Text();
    if (text == model_.texts[model_.at]) {
      ExpectNumbers(model_.at);
      return;
    }
    // A new step drops those that could have been redone.
    model_.texts.resize(model_.at + 1);
    model_.numbers.resize(model_.at + 1);
    if (model_.saved && *model_.saved > model_.at) model_.saved.reset();
    model_.texts.push_back(std::move(text));
    model_.numbers.push_back(StateBesideText::Of(state_));
    ++model_.at;
    ExpectNumbers(model_.at);
  }

  // Whether the history did what the model did; the model stays where it
  // was when the history did not.
  bool Replay(bool undo) {
    const bool possible = undo ? model_.at > 0 : model_.at + 1 < model_.texts.size();
    history_.BeginCommand();
    const Replayed replayed = undo ? history_.Undo() : history_.Redo();
    history_.EndCommand();
    EXPECT_EQ(replayed.done, possible) << (undo ? "undo" : "redo");
    if (replayed.done != possible) return false;
    if (!possible) return true;
    model_.at = undo ? model_.at - 1 : model_.at + 1;
    const std::string text = state_.document.Text();
    EXPECT_EQ(text, model_.texts[model_.at]) << (undo ? "undo" : "redo");
    if (text != model_.texts[model_.at]) return false;
    ExpectNumbers(model_.at);
    return true;
  }

  void Save() {
    SaveDocument(state_.document, folder_.File("saved.dat"));
    history_.MarkSaved();
    model_.saved = model_.at;
    EXPECT_EQ(ReadBytes(folder_.File("saved.dat")), model_.texts[model_.at]);
  }

  // The numbers recorded on the way, which are those a fresh rebuild of
  // the text finds, and the modified flag the saved point gives.
  void ExpectNumbers(std::size_t at) {
    const StateBesideText now = StateBesideText::Of(state_);
    EXPECT_EQ(now, model_.numbers[at]);
    EditorState fresh;
    fresh.document = LineDocument::FromText(model_.texts[at]);
    RebuildPalette(fresh);
    EXPECT_EQ(now.CarLine, fresh.CarLine);
    EXPECT_EQ(now.ColorInsertLine, fresh.ColorInsertLine);
    EXPECT_EQ(now.PaletteCount, fresh.PaletteCount);
    EXPECT_EQ(*now.Palette, fresh.Palette);
    EXPECT_EQ(now.VehicleLine, LineOfVehicle(fresh, chosen_));
    EXPECT_EQ(history_.Modified(), model_.saved != at);
  }

  std::mt19937 random_;
  int chosen_;
  TempFolder folder_;
  EditorState state_;
  EditHistory history_{state_};
  Model model_;
};

TEST(EditHistoryProperty, SessionsOnTheSampleUndoAndRedoByteForByte) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomSession session(kSampleTable, seed);
    session.RunCommands(60);
    session.UndoAllAndRedoAll();
  }
}

TEST(EditHistoryProperty, SessionsOnGeneratedTablesUndoAndRedoByteForByte) {
  const TempFolder folder;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto table = folder.File("table-" + std::to_string(seed) + ".dat");
    WriteBytes(table, GeneratedTable(random, 95 + static_cast<int>(seed % 3)));
    RandomSession session(table, seed);
    session.RunCommands(60);
    session.UndoAllAndRedoAll();
  }
}

}  // namespace
}  // namespace tintwright
