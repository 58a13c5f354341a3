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

// One finding with the sentence expected from each of the two wordings. Both sentences are written
// out in full instead of being put together from the numbers, so a wrong ending, a missing tail or
// a swapped number shows up as a plain difference.
struct TextsCase {
  FindingKind kind;
  // Compared byte for byte with no conversion, so a name quoted from the file stands here as raw
  // escapes.
  std::string english;
  std::string russian;  // UTF-8 here; the window gets it in the code page
};

// Every kind of finding, in the checker's words and the window's: a kind
// without a row here fails the last check. Counts that the Russian words
// agree with run through 1, 2 to 4 and 5 on, and 11 to 14, which take the
// form of 5.
TEST(RussianFindingText, SaysWhatTheCheckersEnglishSays) {
  using namespace found;
  // The last digits choose the Russian form, not the size of the number: 21 takes the form of 1
  // («21 расхождение … показано»), 23 that of 3 («23 расхождения»), but 111 that of 5 («111
  // расхождений»). The case matters as well: 3 colours counted are «3 цвета», while 4 after
  // «среди» are «4 цветов», and there just the numbers that go like 1 differ, as in «121 цвета»
  // and «101 строки». A new sentence with a count needs rows for the forms its own case can take.
  const std::vector<TextsCase> cases = {
      {AnotherGame{3, 103, 0},
       "the table appears to be for another game: 3 of the lines the editor takes for its 103 "
       "vehicles name a vehicle of this game",
       "похоже, это таблица другой игры: лишь в 3 из 103 строк, которые редактор отводит под свои "
       "машины, названа машина этой игры"},
      {AnotherGame{43, 103, 112},
       "the table appears to be for another game: 43 of the lines the editor takes for its 103 "
       "vehicles name a vehicle of this game; the 112 findings on its lines are left out",
       "похоже, это таблица другой игры: лишь в 43 из 103 строк, которые редактор отводит под свои "
       "машины, названа машина этой игры; ещё 112 расхождений в строках таблицы здесь не "
       "показаны"},
      {AnotherGame{0, 101, 1},
       "the table appears to be for another game: 0 of the lines the editor takes for its 101 "
       "vehicles name a vehicle of this game; the 1 finding on its lines is left out",
       "похоже, это таблица другой игры: ни в одной из 101 строки, которые редактор отводит под "
       "свои машины, не названа машина этой игры; ещё 1 расхождение в строках таблицы здесь не "
       "показано"},
      {EarlierGame{24, 55, 103, 0},
       "the table appears to be for an earlier game of the series: 24 of its 55 vehicle lines "
       "name a vehicle of this game, which has 103",
       "похоже, это таблица более ранней игры серии: в ней 55 строк с машинами вместо 103, и в 24 "
       "из них названа машина этой игры"},
      {EarlierGame{37, 54, 103, 60},
       "the table appears to be for an earlier game of the series: 37 of its 54 vehicle lines "
       "name a vehicle of this game, which has 103; the 60 findings on its lines are left out",
       "похоже, это таблица более ранней игры серии: в ней 54 строки с машинами вместо 103, и в 37 "
       "из них названа машина этой игры; ещё 60 расхождений в строках таблицы здесь не показаны"},
      {EarlierGame{20, 61, 103, 0},
       "the table appears to be for an earlier game of the series: 20 of its 61 vehicle lines "
       "name a vehicle of this game, which has 103",
       "похоже, это таблица более ранней игры серии: в ней 61 строка с машинами вместо 103, и в 20 "
       "из них названа машина этой игры"},
      {AnotherGame{5, 103, 21},
       "the table appears to be for another game: 5 of the lines the editor takes for its 103 "
       "vehicles name a vehicle of this game; the 21 findings on its lines are left out",
       "похоже, это таблица другой игры: лишь в 5 из 103 строк, которые редактор отводит под свои "
       "машины, названа машина этой игры; ещё 21 расхождение в строках таблицы здесь не "
       "показано"},
      {AnotherGame{5, 103, 23},
       "the table appears to be for another game: 5 of the lines the editor takes for its 103 "
       "vehicles name a vehicle of this game; the 23 findings on its lines are left out",
       "похоже, это таблица другой игры: лишь в 5 из 103 строк, которые редактор отводит под свои "
       "машины, названа машина этой игры; ещё 23 расхождения в строках таблицы здесь не "
       "показаны"},
      {AnotherGame{5, 103, 111},
       "the table appears to be for another game: 5 of the lines the editor takes for its 103 "
       "vehicles name a vehicle of this game; the 111 findings on its lines are left out",
       "похоже, это таблица другой игры: лишь в 5 из 103 строк, которые редактор отводит под свои "
       "машины, названа машина этой игры; ещё 111 расхождений в строках таблицы здесь не "
       "показаны"},
      {NoCarLine{}, "no line reads exactly 'car': the editor finds no colours and no vehicles",
       "нет строки, в которой стояло бы только «car»: редактор не находит ни цветов, ни машин"},
      {NoColorSection{}, "no line opens a colour section ('col'): the game reads no colours",
       "ни одна строка не открывает раздел цветов («col»): игра не прочтёт ни одного цвета"},
      {HeaderOverColorSection{},
       "the editor writes its header line over line 1, where the colours below need 'col': the "
       "game then reads no colours",
       "редактор записывает свой заголовок вместо строки 1, где цветам ниже нужна строка «col»: "
       "игра не прочтёт ни одного цвета"},
      {NoVehicleSection{}, "no line opens a vehicle section ('car'): the game reads no vehicles",
       "ни одна строка не открывает раздел машин («car»): игра не прочтёт ни одной машины"},
      {UnreadableColor{1, "'# maibatsu' is not a valid integer value", "# maibatsu"},
       "the editor cannot read colour 1: '# maibatsu' is not a valid integer value",
       "редактор не может прочесть цвет 1: «# maibatsu» — не целое число"},
      {UnreadableColor{3, "'' is not a valid integer value", ""},
       "the editor cannot read colour 3: '' is not a valid integer value",
       "редактор не может прочесть цвет 3: «» — не целое число"},
      {UnreadableColor{2, "List index out of bounds (1)", std::nullopt},
       "the editor cannot read colour 2: List index out of bounds (1)",
       "редактор не может прочесть цвет 2: в строке не хватает чисел"},
      {ColorCount{3, 4}, "the editor counts 3 colours before this line, the game reads 4",
       "до этой строки редактор насчитывает 3 цвета, а игра — 4"},
      {ColorCount{1, 2}, "the editor counts 1 colour before this line, the game reads 2",
       "до этой строки редактор насчитывает 1 цвет, а игра — 2"},
      {ColorCount{95, 94}, "the editor counts 95 colours before this line, the game reads 94",
       "до этой строки редактор насчитывает 95 цветов, а игра — 94"},
      {ColorCount{112, 113}, "the editor counts 112 colours before this line, the game reads 113",
       "до этой строки редактор насчитывает 112 цветов, а игра — 113"},
      {ColorOnOtherLine{0, 30}, "the editor reads colour 0 from this line, the game from line 30",
       "редактор читает цвет 0 из этой строки, а игра — из строки 30"},
      {NewColorUnread{5},
       "a colour added now goes in here, announced as 5, but the game will not read it as a "
       "colour",
       "если добавить цвет сейчас, редактор поставит его сюда под номером 5, но игра не прочтёт "
       "его "
       "как цвет"},
      {NewColorNumbered{4, 6},
       "a colour added now goes in here, announced as 4; the game numbers it 6, so a pair naming "
       "4 does not show it in the game",
       "если добавить цвет сейчас, редактор поставит его сюда под номером 4; игра даст ему номер "
       "6, "
       "так что комбинация с цветом 4 покажет в игре не новый цвет"},
      {NewColorMovesLast{121, 121},
       "a colour added now goes in here, announced as 121; the game numbers it 121 and moves its "
       "colour 121 to 122, so in the game vehicles painted 121 get the new colour",
       "если добавить цвет сейчас, редактор поставит его сюда под номером 121; игра даст ему номер "
       "121, а её прежний цвет 121 перейдёт на номер 122, так что машины с цветом 121 будут в игре "
       "окрашены новым цветом"},
      {NewColorMovesColors{94, 94, 96},
       "a colour added now goes in here, announced as 94; the game numbers it 94 and moves its "
       "colours 94 to 96 up by one, so in the game vehicles painted 94 get the new colour and "
       "those painted 95 to 97 the colour one number lower",
       "если добавить цвет сейчас, редактор поставит его сюда под номером 94; игра даст ему номер "
       "94, а её прежние цвета с 94 по 96 перейдут на номер выше, так что в игре машины с цветом "
       "94 "
       "получат новый цвет, а машины с цветами от 95 до 97 — прежний цвет с номером на единицу "
       "меньше"},
      {VehiclesMissing{"regina", "zebra"},
       "the table ends here: the editor has no line for 'regina' to 'zebra'",
       "здесь таблица кончается: у редактора нет строк для машин с «regina» по «zebra»"},
      {VehiclesMissing{"zebra", "zebra"}, "the table ends here: the editor has no line for 'zebra'",
       "здесь таблица кончается: у редактора нет строки для машины «zebra»"},
      {NoVehicleRead{"pony"},
       "the editor takes this line for 'pony', but the game reads no vehicle here",
       "редактор отводит эту строку под «pony», но игра не читает здесь никакой машины"},
      {BoxNameUnknownToGame{"pcj", "Pcj", "pcj600"},
       "the editor takes this line for 'pcj', but the game knows no vehicle 'Pcj': it names that "
       "vehicle 'pcj600'",
       "редактор отводит эту строку под «pcj», но игра не знает машины «Pcj»: у неё эта машина "
       "называется «pcj600»"},
      {OtherVehicle{"admiral", "\xCC\xE0\xF8\xE8\xED\xE0"},
       "the editor takes this line for 'admiral', but it names '\xCC\xE0\xF8\xE8\xED\xE0'",
       "редактор отводит эту строку под «admiral», но в ней стоит имя «Машина»"},
      {PairsOverLimit{8, 10},
       "the game reads 8 of the 10 pairs on this line and ignores pairs 9 to 10",
       "игра читает только 8 из 10 комбинаций в этой строке и пропускает комбинации 9 и 10"},
      {PairsOverLimit{8, 21},
       "the game reads 8 of the 21 pairs on this line and ignores pairs 9 to 21",
       "игра читает только 8 из 21 комбинации в этой строке и пропускает комбинации с 9 по 21"},
      {PairsOverLimit{8, 9}, "the game reads 8 of the 9 pairs on this line and ignores pair 9",
       "игра читает только 8 из 9 комбинаций в этой строке и пропускает комбинацию 9"},
      {StopsAtWord{"two", 1, 3}, "the game stops reading at 'two' and ignores pairs 2 to 3",
       "игра перестаёт читать строку на «two» и пропускает комбинации 2 и 3"},
      {ColorNotInGame{2, PairNumber::First, -1, 4},
       "the first number of pair 2 names colour -1, which the game's 4 colours do not include",
       "первое число комбинации 2 указывает на цвет -1, которого нет среди 4 цветов игры"},
      {ColorNotInGame{4, PairNumber::Second, 99, 121},
       "the second number of pair 4 names colour 99, which the game's 121 colours do not include",
       "второе число комбинации 4 указывает на цвет 99, которого нет среди 121 цвета игры"},
      {ColorNotInGame{4, PairNumber::Both, 99, 95},
       "both numbers of pair 4 name colour 99, which the game's 95 colours do not include",
       "оба числа комбинации 4 указывают на цвет 99, которого нет среди 95 цветов игры"},
      {PairTakenOtherwise{4, "40", "1 62", 40, 1},
       "the editor takes '40,1 62' for pair 4 here, the game reads 40,1",
       "редактор читает здесь комбинацию 4 как «40,1 62», а игра — как 40,1"},
      {PairTakenOtherwise{2, "5 6", std::nullopt, 5, 6},
       "the editor takes '5 6' and no second number for pair 2 here, the game reads 5,6",
       "редактор читает здесь комбинацию 2 как «5 6» без второго числа, а игра — как 5,6"},
      {PairCountOtherwise{1, 2}, "the editor takes 1 pair from this line, the game reads 2",
       "редактор находит в этой строке 1 комбинацию, а игра — 2"},
      {PairCountOtherwise{0, 2}, "the editor takes 0 pairs from this line, the game reads 2",
       "редактор находит в этой строке 0 комбинаций, а игра — 2"},
      {PairCountOtherwise{3, 1}, "the editor takes 3 pairs from this line, the game reads 1",
       "редактор находит в этой строке 3 комбинации, а игра — 1"},
      {PairCountOtherwise{11, 12}, "the editor takes 11 pairs from this line, the game reads 12",
       "редактор находит в этой строке 11 комбинаций, а игра — 12"},
  };
  // Holds the variant index of each kind met, so the several rows for one kind count once: the six
  // AnotherGame rows add a single entry.
  std::set<std::size_t> kinds;
  for (const auto& [kind, english, russian] : cases) {
    SCOPED_TRACE(english);
    const Finding finding{7, kind};
    // The English has a singular for 1 alone: «1 colour», but «0 pairs» and «21 findings». Ranges
    // are derived from the stored numbers: PairsOverLimit{8, 10} ignores pairs 8 + 1 = 9 to 10,
    // and StopsAtWord{"two", 1, 3} ignores 1 + 1 = 2 to 3. In NewColorMovesColors{94, 94, 96}
    // colours 94 to 96 move up by one, so the vehicles that show a colour one number lower are
    // those painted 95 to 97. A count of 0 findings left out drops the whole closing clause.
    EXPECT_EQ(FindingText(finding), english);
    // The Russian is not a word for word copy, so some values pick another sentence. One ignored
    // pair is «комбинацию 9», two are «9 и 10», and more are «с 9 по 21», where the English says
    // «9 to 10» and «9 to 21» alike. For an unreadable colour the English repeats the stored
    // error, while the Russian goes by the optional text: a present text is quoted, even an empty
    // one as «», and nullopt means that the line has too few numbers. No vehicle of this game at
    // all becomes «ни в одной».
    EXPECT_EQ(RussianFindingText(finding), Windows1251FromUtf8(russian));
    kinds.insert(kind.index());
  }
  // The indexes run from 0 to the size of the variant less one, so the sizes agree when each
  // alternative was met. Adding an alternative to FindingKind breaks this check until the table
  // above has a row for it.
  EXPECT_EQ(kinds.size(), std::variant_size_v<FindingKind>);
}

// The checker's line and the window's name the line a finding stands on;
// both keep the file's bytes.
TEST(FindingLines, NameTheLineAndKeepTheFilesBytes) {
  // The name is «Машина» in Windows-1251. It is quoted inside both sentences, which makes it the
  // part that a needless conversion would spoil.
  const Finding finding{41, found::OtherVehicle{"admiral", "\xCC\xE0\xF8\xE8\xED\xE0"}};
  // The checker's line has the form file:line: text, with the file name as the caller gave it. The
  // quote after the last escape also ends it; a letter from a to f there would be read as part of
  // the byte.
  EXPECT_EQ(CheckerLine("carcols.dat", finding),
            "carcols.dat:41: the editor takes this line for 'admiral', but it names "
            "'\xCC\xE0\xF8\xE8\xED\xE0'");
  // The window's line leaves out the file name. The whole expected text is converted at once, and
  // the name in it then becomes the same six bytes that the finding holds.
  EXPECT_EQ(
      RussianFindingLine(finding),
      Windows1251FromUtf8(
          "строка 41: редактор отводит эту строку под «admiral», но в ней стоит имя «Машина»"));
}

// A line and where a finding on it should lead. Lines count from 1, but the index inside
// ColorPlace and VehiclePlace counts from 0.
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
    // The kind is the same in every row, so the differing places can come from the line alone.
    EXPECT_EQ(PlaceOfFinding(state, {line, found::NoCarLine{}}), place);
  }
}

// Without "car" the editor has no colours, and still lists line 1 + i as
// vehicle i.
TEST(PlaceOfFinding, FindsNoColourInATableWithoutCar) {
  // The state is put together by hand, so the palette has to be rebuilt after the document is set;
  // otherwise it would not be the one that belongs to this text.
  EditorState state;
  state.document = LineDocument::FromText("#\r\n#\r\n");
  RebuildPalette(state);
  EXPECT_EQ(PlaceOfFinding(state, {1, found::NoCarLine{}}), FindingPlace(NoPlace{}));
  EXPECT_EQ(PlaceOfFinding(state, {32, found::NoCarLine{}}), FindingPlace(VehiclePlace{30}));
}

}  // namespace
}  // namespace tintwright
