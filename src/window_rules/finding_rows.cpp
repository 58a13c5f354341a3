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

// Counts are given as "what: n", which needs no plural forms.
std::string PairRange(int first, int last) {
  if (first == last) return Ru("комбинацию ") + to_string(first);
  return Ru("комбинации с ") + to_string(first) + Ru(" по ") + to_string(last);
}

std::string Announced(int announced) {
  return Ru("цвет, добавленный сейчас, встанет сюда под номером ") + to_string(announced);
}

std::string GameNumbers(int announced, int number) {
  return Announced(announced) + Ru("; игра даст ему номер ") + to_string(number);
}

std::string TakenFor(const std::string& vehicle) {
  return Ru("редактор считает эту строку строкой ") + Quoted(vehicle);
}

struct Russian {
  std::string operator()(const found::AnotherGame& f) const {
    return Ru("похоже, таблица от другой игры: из строк, которые редактор считает строками ") +
           to_string(f.box) + Ru(" машин списка, машину этой игры называют: ") + to_string(f.known);
  }
  std::string operator()(const found::EarlierGame& f) const {
    return Ru("похоже, таблица от более ранней игры серии: из ") + to_string(f.lines) +
           Ru(" строк машин машину этой игры (в ней их ") + to_string(f.box) + Ru(") называют: ") +
           to_string(f.known);
  }
  std::string operator()(const found::NoCarLine&) const {
    return Ru("ни одна строка не равна 'car': редактор не находит ни цветов, ни машин");
  }
  std::string operator()(const found::NoColorSection&) const {
    return Ru("ни одна строка не открывает раздел цветов ('col'): игра не читает цветов");
  }
  std::string operator()(const found::NoVehicleSection&) const {
    return Ru("ни одна строка не открывает раздел машин ('car'): игра не читает машин");
  }
  std::string operator()(const found::UnreadableColor& f) const {
    return Ru("редактор не может прочесть цвет ") + to_string(f.color) + ": " + f.error;
  }
  std::string operator()(const found::ColorCount& f) const {
    return Ru("цветов до этой строки у редактора: ") + to_string(f.editor) + Ru(", у игры: ") +
           to_string(f.game);
  }
  std::string operator()(const found::ColorOnOtherLine& f) const {
    return Ru("редактор читает цвет ") + to_string(f.color) +
           Ru(" из этой строки, игра — из строки ") + to_string(f.game_line);
  }
  std::string operator()(const found::NewColorUnread& f) const {
    return Announced(f.announced) + Ru(", но игра не прочтёт его как цвет");
  }
  std::string operator()(const found::NewColorNumbered& f) const {
    return GameNumbers(f.announced, f.number);
  }
  std::string operator()(const found::NewColorMovesLast& f) const {
    return GameNumbers(f.announced, f.number) + Ru(" и сдвинет свой цвет ") + to_string(f.number) +
           Ru(" на ") + to_string(f.number + 1);
  }
  std::string operator()(const found::NewColorMovesColors& f) const {
    return GameNumbers(f.announced, f.number) + Ru(" и сдвинет свои цвета с ") +
           to_string(f.number) + Ru(" по ") + to_string(f.last) + Ru(" на один вверх");
  }
  std::string operator()(const found::VehiclesMissing& f) const {
    if (f.last == f.first) {
      return Ru("здесь таблица кончается: у редактора нет строки для ") + Quoted(f.first);
    }
    return Ru("здесь таблица кончается: у редактора нет строк для машин с ") + Quoted(f.first) +
           Ru(" по ") + Quoted(f.last);
  }
  std::string operator()(const found::NoVehicleRead& f) const {
    return TakenFor(f.vehicle) + Ru(", но игра не читает здесь машины");
  }
  std::string operator()(const found::BoxNameUnknownToGame& f) const {
    return TakenFor(f.vehicle) + Ru(", но игра не знает машины ") + Quoted(f.named) +
           Ru(": она называет её ") + Quoted(f.game_name);
  }
  std::string operator()(const found::OtherVehicle& f) const {
    return TakenFor(f.vehicle) + Ru(", но в ней названа ") + Quoted(f.named);
  }
  std::string operator()(const found::PairsOverLimit& f) const {
    return Ru("игра читает из ") + to_string(f.numbered) + Ru(" комбинаций этой строки только ") +
           to_string(f.read) + Ru(" и пропускает ") + PairRange(f.read + 1, f.numbered);
  }
  std::string operator()(const found::StopsAtWord& f) const {
    return Ru("игра перестаёт читать на ") + Quoted(f.word) + Ru(" и пропускает ") +
           PairRange(f.read + 1, f.listed);
  }
  std::string operator()(const found::ColorNotInGame& f) const {
    return Ru("комбинация ") + to_string(f.pair) + Ru(" называет цвет ") + to_string(f.color) +
           Ru(", которого нет среди цветов игры (их ") + to_string(f.game_colors) + ")";
  }
  std::string operator()(const found::PairTakenOtherwise& f) const {
    const std::string taken =
        f.editor_first + (f.editor_second ? "," + *f.editor_second : Ru(" без второго числа"));
    return Ru("редактор берёт здесь ") + taken + Ru(" как комбинацию ") + to_string(f.pair) +
           Ru(", игра читает ") + to_string(f.game_first) + "," + to_string(f.game_second);
  }
  std::string operator()(const found::PairCountOtherwise& f) const {
    return Ru("комбинаций в этой строке у редактора: ") + to_string(f.listed) + Ru(", у игры: ") +
           to_string(f.read);
  }
};

}  // namespace

std::string RussianFindingText(const Finding& finding) {
  return std::visit(Russian{}, finding.kind);
}

FindingPlace PlaceOfFinding(const EditorState& state, const Finding& finding) {
  const int line = finding.line - 1;
  const int color = line - PaletteFirstLine;
  if (color >= 0 && color < state.PaletteCount) return ColorPlace{color};
  const int vehicle = line - LineOfVehicle(state, 0);
  if (IsVehicle(vehicle)) return VehiclePlace{vehicle};
  return NoPlace{};
}

}  // namespace tintwright
