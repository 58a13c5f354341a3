// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/palette_actions.h"

#include <gtest/gtest.h>

#include "document/palette.h"
#include "editing/sample_table.h"

namespace tintwright {
namespace {

// The sample table, its rebuild stopped at colour 9's line.
EditorState StoppedAtColor9() {
  EditorState state = LoadedSampleTable();
  // "1x" is no number, so the rebuild fails on this line. The line has to be in place before
  // RebuildPalette runs.
  state.document.PutLine(PaletteFirstLine + 9, "1x,2,3 # broken");
  // The failure is expected here. The state is used as the rebuild leaves it: colour 8 was read,
  // colour 9 stopped the reading and colour 10 was never reached.
  try {
    RebuildPalette(state);
  } catch (const std::exception&) {
  }
  return state;
}

// The disabled cases each have their own reason: the line that does not read, a line after it, a
// number past the sample's last colour, 94, and no selection at all.
TEST(RecolorActionOf, IsEnabledOnAReadColourAndSaysWhyNotElsewhere) {
  const EditorState state = StoppedAtColor9();
  const struct {
    std::optional<int> number;
    bool enabled;
    const char* tip;
  } cases[] = {
      {8, true,
       "Задать этому цвету новые значения красного, зелёного и синего (F2). В файле меняются "
       "только эти три числа в его строке."},
      {9, false, "Строка этого цвета не читается как цвет, поэтому его нельзя изменить."},
      {10, false,
       "Палитра прочитана не до конца: строку этого цвета редактор не прочёл, поэтому цвет "
       "нельзя изменить."},
      {95, false, "Такого цвета нет в палитре."},
      {std::nullopt, false, "Выберите цвет в таблице."},
  };
  for (const auto& c : cases) {
    const RecolorAction action = RecolorActionOf(state, c.number);
    EXPECT_EQ(action.enabled, c.enabled) << c.tip;
    EXPECT_EQ(action.tip, c.tip);
  }
}

// The recolour item comes first even when it is disabled. The heading is never enabled, as it is a
// label and not a choice, and its text changes when no vehicle uses the colour.
TEST(PaletteRowMenu, OffersTheRecolourThenTheColoursVehicles) {
  using Kind = RowMenuItem::Kind;
  const EditorState state = StoppedAtColor9();
  const RecolorAction readable = RecolorActionOf(state, 8);
  const RecolorAction unreadable = RecolorActionOf(state, 9);
  const struct {
    const char* name;
    RecolorAction recolor;
    // These are positions in the vehicle list, counted from 0: 0 is admiral, 4 is banshee and 102
    // is zebra.
    std::vector<int> vehicles;
    std::vector<std::pair<Kind, std::string>> items;  // kind and text
    // Runs parallel to items, one flag for each menu entry.
    std::vector<bool> enabled;
  } cases[] = {
      {"used by two",
       readable,
       {0, 4},
       {{Kind::kRecolor, "Изменить цвет…"},
        {Kind::kHeading, "Выбрать машину с этим цветом:"},
        {Kind::kVehicle, "admiral"},
        {Kind::kVehicle, "banshee"}},
       {true, false, true, true}},
      {"used by none",
       readable,
       {},
       {{Kind::kRecolor, "Изменить цвет…"},
        {Kind::kHeading, "Этот цвет не использует ни одна машина"}},
       {true, false}},
      {"unreadable, used by one",
       unreadable,
       {102},
       {{Kind::kRecolor, "Изменить цвет…"},
        {Kind::kHeading, "Выбрать машину с этим цветом:"},
        {Kind::kVehicle, "zebra"}},
       {false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<RowMenuItem> menu = PaletteRowMenu(c.recolor, c.vehicles);
    // This has to stop the test on a mismatch, since the loop below uses menu positions to index
    // items and enabled.
    ASSERT_EQ(menu.size(), c.items.size());
    // Counts vehicle entries apart from i, because the recolour item and the heading come before
    // them: menu[2] belongs to vehicles[0].
    std::size_t vehicle = 0;
    for (std::size_t i = 0; i < menu.size(); ++i) {
      EXPECT_EQ(menu[i].kind, c.items[i].first) << i;
      EXPECT_EQ(menu[i].text, c.items[i].second) << i;
      EXPECT_EQ(menu[i].enabled, c.enabled[i]) << i;
      if (menu[i].kind == Kind::kVehicle) {
        EXPECT_EQ(menu[i].vehicle, c.vehicles[vehicle++]);
        EXPECT_EQ(menu[i].tip, "Выбрать эту машину в главном окне и показать её комбинации.");
      }
    }
    // The recolour item carries the action's tip in both states, so a greyed item still tells why.
    EXPECT_EQ(menu.front().tip, c.recolor.tip);
  }
}

}  // namespace
}  // namespace tintwright
