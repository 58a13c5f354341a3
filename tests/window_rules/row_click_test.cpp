// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/row_click.h"

#include <gtest/gtest.h>

#include "error_message.h"

namespace tintwright {
namespace {

// Records what the click changed, in order.
class RecordedView : public RowClickView {
 public:
  // Logged as the plain number of the colour, so an expected entry can be read against the palette
  // in ListedRows.
  void ShowFirstColor(Color color) override {
    changes.push_back("Panel1=" + std::to_string(color));
  }
  void ShowSecondColor(Color color) override {
    changes.push_back("Panel2=" + std::to_string(color));
  }
  void ShowPickedNumbers(const std::string& first, const std::string& second) override {
    changes.push_back("Edits=" + first + "," + second);
  }
  std::vector<std::string> changes;
};

// Palette entry n holds the colour 10 + n, so "Panel2=12" in a log means number 2 was looked up.
// The old picks differ from each other and from the cell texts, which shows whether a click left
// one of them alone.
EditorState ListedRows(std::vector<CombinationRow> rows) {
  EditorState state;
  state.PaletteCount = 3;
  state.Palette = {10, 11, 12};
  state.PickedFirst = "old1";
  state.PickedSecond = "old2";
  state.Rows = std::move(rows);
  return state;
}

// One click and all it should leave behind. An empty error means the click succeeds; the picks and
// changes are also compared after a failure.
struct Click {
  const char* name;
  std::vector<CombinationRow> rows;
  bool any_selected;
  std::optional<int> focused;
  std::string error;
  std::string picked_first, picked_second;
  std::vector<std::string> changes;
};

// The failing rows pin the order of steps. With {"1", "y"} both texts are already picked and
// Panel1 shows 11 before "y" fails, so neither Panel2 nor the edits change. With the second column
// missing, only the first pick is replaced.
TEST(ClickCombinationRow, ChangesWhatTheClickedRowSaysInOrderUntilAFailure) {
  const Click clicks[] = {
      {"both in the palette",
       {{"0", "1"}, {"2", "2"}},
       true,
       1,
       "",
       "2",
       "2",
       {"Panel1=12", "Panel2=12", "Edits=2,2"}},
      {"outside the palette", {{"3", "-1"}}, true, 0, "", "3", "-1", {"Edits=3,-1"}},
      {"nothing selected", {{"0", "1"}}, false, 0, "", "old1", "old2", {}},
      {"no row focused", {{"0", "1"}}, true, std::nullopt, "", "old1", "old2", {}},
      {"second column missing",
       {{"1", std::nullopt}},
       true,
       0,
       "List index out of bounds (0)",
       "1",
       "old2",
       {}},
      {"first number unreadable",
       {{"x", "1"}},
       true,
       0,
       "'x' is not a valid integer value",
       "x",
       "1",
       {}},
      {"second number unreadable",
       {{"1", "y"}},
       true,
       0,
       "'y' is not a valid integer value",
       "1",
       "y",
       {"Panel1=11"}},
  };
  for (const Click& click : clicks) {
    // State and view are new for each case, since a click alters both and leftovers would reach
    // the next comparison.
    EditorState state = ListedRows(click.rows);
    RecordedView view;
    EXPECT_EQ(
        ErrorMessage([&] { ClickCombinationRow(state, click.any_selected, click.focused, view); }),
        click.error)
        << click.name;
    EXPECT_EQ(state.PickedFirst, click.picked_first) << click.name;
    EXPECT_EQ(state.PickedSecond, click.picked_second) << click.name;
    EXPECT_EQ(view.changes, click.changes) << click.name;
  }
}

}  // namespace
}  // namespace tintwright
