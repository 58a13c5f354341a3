// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/menu_items.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/windows1251.h"

namespace tintwright {
namespace {

using Kind = StepSummary::Kind;

// Each step is given to both UndoItem and RedoItem, and the two labels differ only in their verb.
// The comparison covers the whole label and the enabled flag, so a moved accelerator mark also
// fails.
TEST(HistoryItems, NameTheStepTheyWouldTakeBackOrDoAgain) {
  struct Case {
    // With no step, both items are greyed and show the bare verb. With a step, the second field
    // gives the text of a pair and the third the number of a colour; the kind decides which of
    // them the label uses, if any.
    std::optional<StepSummary> step;
    MenuItemLook undo;
    MenuItemLook redo;
  };
  // An empty pair text drops the number and the blank before it, so the label ends at the word for
  // the pair. In the case read from a file, the byte E0 is the Windows-1251 letter "а", which the
  // label holds in UTF-8.
  const std::vector<Case> cases = {
      {std::nullopt, {"&Отменить", false}, {"&Повторить", false}},
      {StepSummary{Kind::kPairAdded, "12,94", 0},
       {"&Отменить добавление комбинации 12,94", true},
       {"&Повторить добавление комбинации 12,94", true}},
      {StepSummary{Kind::kPairDeleted, "34,35", 0},
       {"&Отменить удаление комбинации 34,35", true},
       {"&Повторить удаление комбинации 34,35", true}},
      {StepSummary{Kind::kPairDeleted, "", 0},
       {"&Отменить удаление комбинации", true},
       {"&Повторить удаление комбинации", true}},
      // A pair read from the file: its bytes in the document's code page, a
      // "&" shown as written rather than taken for an accelerator.
      {StepSummary{Kind::kPairAdded, "\xE0&,1", 0},
       {"&Отменить добавление комбинации а&&,1", true},
       {"&Повторить добавление комбинации а&&,1", true}},
      {StepSummary{Kind::kColorAdded, {}, 96},
       {"&Отменить добавление цвета 96", true},
       {"&Повторить добавление цвета 96", true}},
      {StepSummary{Kind::kColorDeleted, {}, 95},
       {"&Отменить удаление цвета 95", true},
       {"&Повторить удаление цвета 95", true}},
      {StepSummary{Kind::kBlanksHalved, {}, 0},
       {"&Отменить сокращение пробелов", true},
       {"&Повторить сокращение пробелов", true}},
      {StepSummary{Kind::kOther, {}, 0},
       {"&Отменить изменение таблицы", true},
       {"&Повторить изменение таблицы", true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.undo.text);
    EXPECT_EQ(UndoItem(c.step), c.undo);
    EXPECT_EQ(RedoItem(c.step), c.redo);
  }
}

// The accelerator stays on the same letter with and without a file name. An ampersand in the name
// is doubled, A&B.dat becoming A&&B.dat, or the menu would take the B for a second accelerator.
TEST(SaveAgainItem, NamesTheFileAndIsGreyedWithoutOne) {
  struct Case {
    std::optional<std::string> file_name;
    MenuItemLook look;
  };
  const std::vector<Case> cases = {
      {std::nullopt, {"Сохр&анить в тот же файл", false}},
      {"carcols.dat", {"Сохр&анить в carcols.dat", true}},
      {"A&B.dat", {"Сохр&анить в A&&B.dat", true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look.text);
    EXPECT_EQ(SaveAgainItem(c.file_name), c.look);
  }
}

TEST(SwatchPaletteText, NamesTheFieldOnlyWhereTheSwatchShowsAnotherColour) {
  const struct {
    bool on_new_color_swatch;
    std::string text;
  } cases[] = {
      {false, "Открыть палитру на &этом цвете"},
      {true, "&Открыть палитру на цвете из окошка у кнопки «Удалить цвет»"},
  };
  for (const auto& c : cases) EXPECT_EQ(SwatchPaletteText(c.on_new_color_swatch), c.text);
}

TEST(PairMenuItems, NameTheRowsPairAndGreyWhatItLacks) {
  // The name serves only the trace, because a row can be absent and would then have nothing to
  // print.
  struct Case {
    const char* name;
    std::optional<CombinationRow> row;
    PairMenuLooks looks;
  };
  // Each item is greyed by what it needs itself. For the row with 7 and no second number, deleting
  // is greyed but still shows "7,", the first colour can be opened, and the second loses both its
  // number and the brackets.
  const std::vector<Case> cases = {
      {"below the rows",
       std::nullopt,
       {{"&Удалить комбинацию", false},
        {"Открыть палитру на &первом цвете", false},
        {"Открыть палитру на &втором цвете", false}}},
      {"a pair",
       CombinationRow{"12", "94"},
       {{"&Удалить комбинацию 12,94", true},
        {"Открыть палитру на &первом цвете (12)", true},
        {"Открыть палитру на &втором цвете (94)", true}}},
      {"a last row without its second number",
       CombinationRow{"7", std::nullopt},
       {{"&Удалить комбинацию 7,", false},
        {"Открыть палитру на &первом цвете (7)", true},
        {"Открыть палитру на &втором цвете", false}}},
      {"numbers as the file spells them",
       CombinationRow{"\xE0&", "1"},
       {{"&Удалить комбинацию а&&,1", true},
        {"Открыть палитру на &первом цвете (а&&)", true},
        {"Открыть палитру на &втором цвете (1)", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PairMenuItems(c.row), c.looks);
  }
}

}  // namespace
}  // namespace tintwright
