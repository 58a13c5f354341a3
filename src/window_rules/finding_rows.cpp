// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/finding_rows.h"

#include <string_view>

#include "document/table_reading.h"
#include "document/windows1251.h"

namespace tintwright {
namespace {

using std::to_string;

// The fixed words, written here in UTF-8, in the document's code page.
std::string Ru(std::string_view utf8) { return Windows1251FromUtf8(utf8); }

// Russian quotes, so that a reader sees where a quoted text starts and ends.
std::string RuQuoted(std::string_view text) {
  // `text` is added unconverted, so it must already be in the document's code page; only the quote
  // marks are converted.
  std::string quoted = Ru("«");
  quoted += text;
  quoted += Ru("»");
  return quoted;
}

// Whether a count takes the singular, as 1, 21, 31... do and 11 does not.
bool TakesSingular(int n) { return n % 10 == 1 && n % 100 != 11; }

// A number with the form of the noun it counts: `one` after 1, 21, 31...,
// `few` after 2 to 4, 22 to 24..., `many` after the rest (5 to 20, 0...).
std::string Counted(int n, std::string_view one, std::string_view few, std::string_view many) {
  // The last digit picks the form, except that 11 to 14 take `many`. So 22 gives `few`, while 12
  // ends in 2 but has 12 as its last two digits and stays with `many`; 111 fails the singular test
  // through its remainder 11.
  const int last = n % 10;
  const int last_two = n % 100;
  std::string_view form = many;
  if (TakesSingular(n)) {
    form = one;
  } else if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) {
    form = few;
  }
  return to_string(n) + " " + Ru(form);
}

// After "из" and "среди" a count takes the genitive: the singular after 1,
// 21..., the plural otherwise.
std::string OfCounted(int n, std::string_view singular, std::string_view plural) {
  // The plural fills both remaining forms: 21 takes the singular, while 2 and 5 take the same
  // plural.
  return Counted(n, singular, plural, plural);
}

// Both ends belong to the range, and `first` must not be greater than `last`. 9 to 9 names one
// pair, 9 to 10 joins two with "и", and 9 to 12 is worded "с 9 по 12".
std::string PairRange(int first, int last) {
  if (first == last) return Ru("комбинацию ") + to_string(first);
  if (last == first + 1) return Ru("комбинации ") + to_string(first) + Ru(" и ") + to_string(last);
  return Ru("комбинации с ") + to_string(first) + Ru(" по ") + to_string(last);
}

// The verb agrees with the count: "1 расхождение ... показано", "2
// расхождения ... показаны".
std::string Unlisted(int unlisted) {
  // Zero gives an empty string, so callers append the result without a test of their own.
  if (unlisted == 0) return {};
  return Ru("; ещё ") + Counted(unlisted, "расхождение", "расхождения", "расхождений") +
         Ru(" в строках таблицы здесь не ") + Ru(TakesSingular(unlisted) ? "показано" : "показаны");
}

// Opens the texts about adding a new colour. It ends without punctuation, as GameNumbers or the
// finding's own words go on from it.
std::string Announced(int announced) {
  return Ru("если добавить цвет сейчас, редактор поставит его сюда под номером ") +
         to_string(announced);
}

std::string GameNumbers(int announced, int number) {
  return Announced(announced) + Ru("; игра даст ему номер ") + to_string(number);
}

std::string TakenFor(const std::string& vehicle) {
  return Ru("редактор отводит эту строку под ") + RuQuoted(vehicle);
}

// Each wording ends in a space, since the pair's number follows at once. `Both` leaves the switch
// for the return after it, so there is a result on every path.
std::string WhichNumbers(found::PairNumber which) {
  switch (which) {
    case found::PairNumber::First:
      return Ru("первое число комбинации ");
    case found::PairNumber::Second:
      return Ru("второе число комбинации ");
    case found::PairNumber::Both:
      break;
  }
  return Ru("оба числа комбинации ");
}

// Holds the wording for each kind of finding, picked by std::visit in RussianFindingText.
// std::visit needs a call that fits every kind, so a new kind must get its words here before the
// code compiles. Fixed words go through Ru, while texts quoted from the file are added as they
// are. The sentences start in lower case and have no full stop, because callers put the line
// number in front or punctuation behind.
struct Russian {
  std::string operator()(const found::AnotherGame& f) const {
    const std::string lines = Ru(" из ") + OfCounted(f.box, "строки", "строк") +
                              Ru(", которые редактор отводит под свои машины, ");
    // None is worded apart, as "лишь в 0" would read badly. With 3 known of 110 the text runs
    // "лишь в 3 из 110 строк".
    const std::string known =
        f.known == 0 ? Ru("ни в одной") + lines + Ru("не названа машина этой игры")
                     : Ru("лишь в ") + to_string(f.known) + lines + Ru("названа машина этой игры");
    return Ru("похоже, это таблица другой игры: ") + known + Unlisted(f.unlisted);
  }
  std::string operator()(const found::EarlierGame& f) const {
    return Ru("похоже, это таблица более ранней игры серии: в ней ") +
           Counted(f.lines, "строка", "строки", "строк") + Ru(" с машинами вместо ") +
           to_string(f.box) + Ru(", и в ") + to_string(f.known) +
           Ru(" из них названа машина этой игры") + Unlisted(f.unlisted);
  }
  std::string operator()(const found::NoCarLine&) const {
    return Ru("нет строки, в которой стояло бы только ") + RuQuoted("car") +
           Ru(": редактор не находит ни цветов, ни машин");
  }
  std::string operator()(const found::NoColorSection&) const {
    return Ru("ни одна строка не открывает раздел цветов (") + RuQuoted("col") +
           Ru("): игра не прочтёт ни одного цвета");
  }
  std::string operator()(const found::HeaderOverColorSection&) const {
    return Ru("редактор записывает свой заголовок вместо строки 1, где цветам ниже нужна строка ") +
           RuQuoted("col") + Ru(": игра не прочтёт ни одного цвета");
  }
  std::string operator()(const found::NoVehicleSection&) const {
    return Ru("ни одна строка не открывает раздел машин (") + RuQuoted("car") +
           Ru("): игра не прочтёт ни одной машины");
  }
  std::string operator()(const found::UnreadableColor& f) const {
    // The word that failed is quoted if there is one; an empty optional means the line ran out of
    // numbers.
    const std::string reason = f.not_a_number ? RuQuoted(*f.not_a_number) + Ru(" — не целое число")
                                              : Ru("в строке не хватает чисел");
    return Ru("редактор не может прочесть цвет ") + to_string(f.color) + ": " + reason;
  }
  std::string operator()(const found::ColorCount& f) const {
    return Ru("до этой строки редактор насчитывает ") +
           Counted(f.editor, "цвет", "цвета", "цветов") + Ru(", а игра — ") + to_string(f.game);
  }
  std::string operator()(const found::ColorOnOtherLine& f) const {
    return Ru("редактор читает цвет ") + to_string(f.color) +
           Ru(" из этой строки, а игра — из строки ") + to_string(f.game_line);
  }
  // The game gives this colour no number, so the text builds on Announced alone and not on
  // GameNumbers.
  std::string operator()(const found::NewColorUnread& f) const {
    return Announced(f.announced) + Ru(", но игра не прочтёт его как цвет");
  }
  std::string operator()(const found::NewColorNumbered& f) const {
    return GameNumbers(f.announced, f.number) + Ru(", так что комбинация с цветом ") +
           to_string(f.announced) + Ru(" покажет в игре не новый цвет");
  }
  std::string operator()(const found::NewColorMovesLast& f) const {
    // The new colour takes the number of one the game has already: at number 94 the old colour 94
    // moves to 95, and vehicles that use 94 show the new one.
    return GameNumbers(f.announced, f.number) + Ru(", а её прежний цвет ") + to_string(f.number) +
           Ru(" перейдёт на номер ") + to_string(f.number + 1) + Ru(", так что машины с цветом ") +
           to_string(f.number) + Ru(" будут в игре окрашены новым цветом");
  }
  std::string operator()(const found::NewColorMovesColors& f) const {
    // `last` is the highest number that moves, before the move. With number 90 and last 94,
    // colours 90 to 94 become 91 to 95. Vehicles with 90 then get the new colour, and those with
    // 91 to 95 get the one that was a number lower, hence the + 1 at both ends.
    return GameNumbers(f.announced, f.number) + Ru(", а её прежние цвета с ") +
           to_string(f.number) + Ru(" по ") + to_string(f.last) +
           Ru(" перейдут на номер выше, так что в игре машины с цветом ") + to_string(f.number) +
           Ru(" получат новый цвет, а машины с цветами от ") + to_string(f.number + 1) +
           Ru(" до ") + to_string(f.last + 1) + Ru(" — прежний цвет с номером на единицу меньше");
  }
  std::string operator()(const found::VehiclesMissing& f) const {
    // One missing vehicle is named alone, since a range with equal ends would read as several.
    if (f.last == f.first) {
      return Ru("здесь таблица кончается: у редактора нет строки для машины ") + RuQuoted(f.first);
    }
    return Ru("здесь таблица кончается: у редактора нет строк для машин с ") + RuQuoted(f.first) +
           Ru(" по ") + RuQuoted(f.last);
  }
  std::string operator()(const found::NoVehicleRead& f) const {
    return TakenFor(f.vehicle) + Ru(", но игра не читает здесь никакой машины");
  }
  // Three names meet here: the vehicle the editor keeps the line for, the name written in the
  // line, and the game's own name for that vehicle.
  std::string operator()(const found::BoxNameUnknownToGame& f) const {
    return TakenFor(f.vehicle) + Ru(", но игра не знает машины ") + RuQuoted(f.named) +
           Ru(": у неё эта машина называется ") + RuQuoted(f.game_name);
  }
  std::string operator()(const found::OtherVehicle& f) const {
    return TakenFor(f.vehicle) + Ru(", но в ней стоит имя ") + RuQuoted(f.named);
  }
  std::string operator()(const found::PairsOverLimit& f) const {
    // The skipped pairs begin right after the last one read: with 8 read of 10 numbered, they are
    // 9 and 10.
    return Ru("игра читает только ") + to_string(f.read) + Ru(" из ") +
           OfCounted(f.numbered, "комбинации", "комбинаций") + Ru(" в этой строке и пропускает ") +
           PairRange(f.read + 1, f.numbered);
  }
  std::string operator()(const found::StopsAtWord& f) const {
    // The range needs `listed` to be above `read`: 2 read of 5 listed gives pairs 3 to 5.
    return Ru("игра перестаёт читать строку на ") + RuQuoted(f.word) + Ru(" и пропускает ") +
           PairRange(f.read + 1, f.listed);
  }
  std::string operator()(const found::ColorNotInGame& f) const {
    // The verb has to agree with the words from WhichNumbers: plural for both numbers, singular
    // for one.
    const std::string names =
        f.which == found::PairNumber::Both ? Ru(" указывают на цвет ") : Ru(" указывает на цвет ");
    return WhichNumbers(f.which) + to_string(f.pair) + names + to_string(f.color) +
           Ru(", которого нет среди ") + OfCounted(f.game_colors, "цвета", "цветов") + Ru(" игры");
  }
  std::string operator()(const found::PairTakenOtherwise& f) const {
    // The editor's side is quoted as text and may lack its second number, which is then said in
    // words. The game's side below is always two numbers.
    const std::string taken = f.editor_second ? RuQuoted(f.editor_first + "," + *f.editor_second)
                                              : RuQuoted(f.editor_first) + Ru(" без второго числа");
    return Ru("редактор читает здесь комбинацию ") + to_string(f.pair) + Ru(" как ") + taken +
           Ru(", а игра — как ") + to_string(f.game_first) + "," + to_string(f.game_second);
  }
  std::string operator()(const found::PairCountOtherwise& f) const {
    return Ru("редактор находит в этой строке ") +
           Counted(f.listed, "комбинацию", "комбинации", "комбинаций") + Ru(", а игра — ") +
           to_string(f.read);
  }
};

}  // namespace

std::string RussianFindingText(const Finding& finding) {
  return std::visit(Russian{}, finding.kind);
}

std::string RussianFindingLine(const Finding& finding, std::string_view line_word) {
  // Only `line_word` is converted, as the finding's text is in the document's code page already.
  return Ru(line_word) + " " + to_string(finding.line) + ": " + RussianFindingText(finding);
}

FindingPlace PlaceOfFinding(const EditorState& state, const Finding& finding) {
  // Findings count lines from 1; the subtraction gives an index from 0, to be measured against the
  // layout below.
  const int line = finding.line - 1;
  const int color = line - PaletteFirstLine;
  // The palette is tried first, so a line that fits both ranges leads to its colour. Lines above
  // the palette give a negative index and must be ruled out here.
  if (color >= 0 && color < state.PaletteCount) return ColorPlace{color};
  // The distance from the first vehicle's line serves as the index in the box, which relies on the
  // vehicles standing on consecutive lines. IsVehicle then decides whether that index counts.
  const int vehicle = line - LineOfVehicle(state, 0);
  if (IsVehicle(vehicle)) return VehiclePlace{vehicle};
  return NoPlace{};
}

}  // namespace tintwright
