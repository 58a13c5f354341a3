// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/finding_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "document/palette.h"
#include "document/windows1251.h"
#include "editing/sample_table.h"

namespace tintwright {
namespace {

struct TextsCase {
  FindingKind kind;
  std::string english;
  std::string russian;  // UTF-8 here; the window gets it in the code page
};

// Every kind of finding, in the checker's words and the window's: a kind
// without a row here fails the last check.
TEST(RussianFindingText, SaysWhatTheCheckersEnglishSays) {
  using namespace found;
  const std::vector<TextsCase> cases = {
      {AnotherGame{3, 103},
       "the table appears to be for another game: 3 of the lines the editor takes for the box's "
       "103 vehicles name a vehicle of this game",
       "похоже, таблица от другой игры: из строк, которые редактор считает строками 103 машин "
       "списка, машину этой игры называют: 3"},
      {EarlierGame{24, 55, 103},
       "the table appears to be for an earlier game of the series: 24 of its 55 vehicle lines "
       "name a vehicle of this game, which has 103",
       "похоже, таблица от более ранней игры серии: из 55 строк машин машину этой игры (в ней их "
       "103) называют: 24"},
      {NoCarLine{}, "no line reads exactly 'car': the editor finds no colours and no vehicles",
       "ни одна строка не равна 'car': редактор не находит ни цветов, ни машин"},
      {NoColorSection{}, "no line opens a colour section ('col'): the game reads no colours",
       "ни одна строка не открывает раздел цветов ('col'): игра не читает цветов"},
      {NoVehicleSection{}, "no line opens a vehicle section ('car'): the game reads no vehicles",
       "ни одна строка не открывает раздел машин ('car'): игра не читает машин"},
      {UnreadableColor{4, "'end' is not a valid integer value"},
       "the editor cannot read colour 4: 'end' is not a valid integer value",
       "редактор не может прочесть цвет 4: 'end' is not a valid integer value"},
      {ColorCount{3, 4}, "the editor counts 3 colours before this line, the game reads 4",
       "цветов до этой строки у редактора: 3, у игры: 4"},
      {ColorOnOtherLine{0, 30}, "the editor reads colour 0 from this line, the game from line 30",
       "редактор читает цвет 0 из этой строки, игра — из строки 30"},
      {NewColorUnread{5},
       "a colour added now goes in here, announced as 5, but the game will not read it as a "
       "colour",
       "цвет, добавленный сейчас, встанет сюда под номером 5, но игра не прочтёт его как цвет"},
      {NewColorNumbered{4, 6},
       "a colour added now goes in here, announced as 4; the game numbers it 6",
       "цвет, добавленный сейчас, встанет сюда под номером 4; игра даст ему номер 6"},
      {NewColorMovesLast{3, 3},
       "a colour added now goes in here, announced as 3; the game numbers it 3 and moves its "
       "colour 3 to 4",
       "цвет, добавленный сейчас, встанет сюда под номером 3; игра даст ему номер 3 и сдвинет "
       "свой цвет 3 на 4"},
      {NewColorMovesColors{94, 94, 96},
       "a colour added now goes in here, announced as 94; the game numbers it 94 and moves its "
       "colours 94 to 96 up by one",
       "цвет, добавленный сейчас, встанет сюда под номером 94; игра даст ему номер 94 и сдвинет "
       "свои цвета с 94 по 96 на один вверх"},
      {VehiclesMissing{"regina", "zebra"},
       "the table ends here: the editor has no line for 'regina' to 'zebra'",
       "здесь таблица кончается: у редактора нет строк для машин с 'regina' по 'zebra'"},
      {VehiclesMissing{"zebra", "zebra"}, "the table ends here: the editor has no line for 'zebra'",
       "здесь таблица кончается: у редактора нет строки для 'zebra'"},
      {NoVehicleRead{"pony"},
       "the editor takes this line for 'pony', but the game reads no vehicle here",
       "редактор считает эту строку строкой 'pony', но игра не читает здесь машины"},
      {BoxNameUnknownToGame{"pcj", "Pcj", "pcj600"},
       "the editor takes this line for 'pcj', but the game knows no vehicle 'Pcj': it names that "
       "vehicle 'pcj600'",
       "редактор считает эту строку строкой 'pcj', но игра не знает машины 'Pcj': она называет её "
       "'pcj600'"},
      {OtherVehicle{"admiral", "\xCC\xE0\xF8\xE8\xED\xE0"},
       "the editor takes this line for 'admiral', but it names '\xCC\xE0\xF8\xE8\xED\xE0'",
       "редактор считает эту строку строкой 'admiral', но в ней названа 'Машина'"},
      {PairsOverLimit{8, 10},
       "the game reads 8 of the 10 pairs on this line and ignores pairs 9 to 10",
       "игра читает из 10 комбинаций этой строки только 8 и пропускает комбинации с 9 по 10"},
      {PairsOverLimit{8, 9}, "the game reads 8 of the 9 pairs on this line and ignores pair 9",
       "игра читает из 9 комбинаций этой строки только 8 и пропускает комбинацию 9"},
      {StopsAtWord{"two", 1, 3}, "the game stops reading at 'two' and ignores pairs 2 to 3",
       "игра перестаёт читать на 'two' и пропускает комбинации с 2 по 3"},
      {ColorNotInGame{2, -1, 4},
       "pair 2 names colour -1, which the game's 4 colours do not include",
       "комбинация 2 называет цвет -1, которого нет среди цветов игры (их 4)"},
      {PairTakenOtherwise{1, "31", "21", 35, 31},
       "the editor takes 31,21 for pair 1 here, the game reads 35,31",
       "редактор берёт здесь 31,21 как комбинацию 1, игра читает 35,31"},
      {PairTakenOtherwise{2, "5 6", std::nullopt, 5, 6},
       "the editor takes 5 6 and no second number for pair 2 here, the game reads 5,6",
       "редактор берёт здесь 5 6 без второго числа как комбинацию 2, игра читает 5,6"},
      {PairCountOtherwise{1, 2}, "the editor takes 1 pair from this line, the game reads 2",
       "комбинаций в этой строке у редактора: 1, у игры: 2"},
      {PairCountOtherwise{0, 2}, "the editor takes 0 pairs from this line, the game reads 2",
       "комбинаций в этой строке у редактора: 0, у игры: 2"},
  };
  std::set<std::size_t> kinds;
  for (const auto& [kind, english, russian] : cases) {
    SCOPED_TRACE(english);
    const Finding finding{7, kind};
    EXPECT_EQ(FindingText(finding), english);
    EXPECT_EQ(RussianFindingText(finding), Windows1251FromUtf8(russian));
    kinds.insert(kind.index());
  }
  EXPECT_EQ(kinds.size(), std::variant_size_v<FindingKind>);
}

struct PlaceCase {
  int line;  // 1-based, as findings count
  FindingPlace place;
};

// The sample table: colours on lines 32..126, the insert line 127, "car" on
// line 131, the box's vehicles on lines 132 (admiral) to 234 (zebra).
TEST(PlaceOfFinding, LeadsToTheColourOrVehicleOfItsLine) {
  const EditorState state = LoadedSampleTable();
  const std::vector<PlaceCase> cases = {
      {1, NoPlace{}},           {31, NoPlace{}},  {32, ColorPlace{0}},    {126, ColorPlace{94}},
      {127, NoPlace{}},         {131, NoPlace{}}, {132, VehiclePlace{0}}, {136, VehiclePlace{4}},
      {234, VehiclePlace{102}}, {235, NoPlace{}},
  };
  for (const auto& [line, place] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(PlaceOfFinding(state, {line, found::NoCarLine{}}), place);
  }
}

// Without "car" the editor has no colours, and still lists line 1 + i as
// vehicle i.
TEST(PlaceOfFinding, FindsNoColourInATableWithoutCar) {
  EditorState state;
  state.document = LineDocument::FromText("#\r\n#\r\n");
  RebuildPalette(state);
  EXPECT_EQ(PlaceOfFinding(state, {1, found::NoCarLine{}}), FindingPlace(NoPlace{}));
  EXPECT_EQ(PlaceOfFinding(state, {32, found::NoCarLine{}}), FindingPlace(VehiclePlace{30}));
}

}  // namespace
}  // namespace tintwright
