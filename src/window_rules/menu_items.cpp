// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/menu_items.h"

#include "document/windows1251.h"

namespace tintwright {
namespace {

// A "&" of a name would mark an accelerator; doubled, the menu shows it.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&') escaped += '&';
    escaped += c;
  }
  return escaped;
}

// The object of "Отменить" or "Повторить": a verbal noun in the accusative,
// what it acts on in the genitive after it ("добавление комбинации 12,94").
std::string WhatTheStepDid(const StepSummary& step) {
  using Kind = StepSummary::Kind;
  const auto pair = [&](const char* noun) {
    std::string text = noun;
    if (!step.pair.empty()) text += " " + Escaped(Utf8FromWindows1251(step.pair));
    return text;
  };
  switch (step.kind) {
    case Kind::kPairAdded:
      return pair("добавление комбинации");
    case Kind::kPairDeleted:
      return pair("удаление комбинации");
    case Kind::kColorAdded:
      return "добавление цвета " + std::to_string(step.color);
    case Kind::kColorDeleted:
      return "удаление цвета " + std::to_string(step.color);
    case Kind::kBlanksHalved:
      return "сокращение пробелов";
    case Kind::kOther:
      break;
  }
  return "изменение таблицы";
}

MenuItemLook HistoryItem(const char* verb, const std::optional<StepSummary>& next) {
  if (!next) return {verb, false};
  return {std::string(verb) + " " + WhatTheStepDid(*next), true};
}

}  // namespace

MenuItemLook UndoItem(const std::optional<StepSummary>& next_undo) {
  return HistoryItem("&Отменить", next_undo);
}

MenuItemLook RedoItem(const std::optional<StepSummary>& next_redo) {
  return HistoryItem("&Повторить", next_redo);
}

// "Сохранить" and "Выход" begin with С and В, so the accelerator is the А.
MenuItemLook SaveAgainItem(const std::optional<std::string>& file_name) {
  if (!file_name) return {"Сохр&анить в тот же файл", false};
  return {"Сохр&анить в " + Escaped(*file_name), true};
}

const char* SwatchPaletteText(bool on_new_color_swatch) {
  return on_new_color_swatch ? "&Открыть палитру на цвете из окошка у кнопки «Удалить цвет»"
                             : "Открыть палитру на &этом цвете";
}

PairMenuLooks PairMenuItems(const std::optional<CombinationRow>& row) {
  if (!row) {
    return {{"&Удалить комбинацию", false},
            {"Открыть палитру на &первом цвете", false},
            {"Открыть палитру на &втором цвете", false}};
  }
  const auto number = [](const std::string& text) { return Escaped(Utf8FromWindows1251(text)); };
  const std::string first = number(row->first);
  // Its click fails before it picks the row's pair, so a delete would take
  // the pair picked before.
  if (!row->second) {
    return {{"&Удалить комбинацию " + first + ",", false},
            {"Открыть палитру на &первом цвете (" + first + ")", true},
            {"Открыть палитру на &втором цвете", false}};
  }
  const std::string second = number(*row->second);
  return {{"&Удалить комбинацию " + first + "," + second, true},
          {"Открыть палитру на &первом цвете (" + first + ")", true},
          {"Открыть палитру на &втором цвете (" + second + ")", true}};
}

}  // namespace tintwright
