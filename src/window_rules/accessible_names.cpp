// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/accessible_names.h"

#include <algorithm>

#include "document/windows1251.h"
#include "window_rules/finding_rows.h"

namespace tintwright {

// The view returned points into the constant table's literals, so it stays valid for the whole
// run.
std::optional<std::string_view> AccessibleNameOf(std::string_view control) {
  const auto found =
      std::find_if(AccessibleNames.begin(), AccessibleNames.end(),
                   [&](const AccessibleName& entry) { return entry.control == control; });
  if (found == AccessibleNames.end()) return std::nullopt;
  return found->name;
}

std::string StatusTextName(std::string_view what, std::string_view text) {
  std::string name(what);
  if (text.empty()) return name;
  name += ": ";
  // A line break turns into one space: "a\nb" under the name "x" becomes "x: a b".
  for (const char c : text) name += c == '\n' ? ' ' : c;
  return name;
}

std::string ShownColorText(std::optional<Color> color, std::optional<std::int32_t> number) {
  // Without a colour the number is ignored, even if one is given.
  if (!color) return "Цвет ещё не показан.";
  std::string text = "Показан цвет";
  if (number) text += " номер " + std::to_string(*number);
  return text + ": " + ColorWords(*color) + ".";
}

std::string ColorWords(Color color) {
  return "красный " + std::to_string(RedOf(color)) + ", зелёный " + std::to_string(GreenOf(color)) +
         ", синий " + std::to_string(BlueOf(color));
}

std::string PaletteRowWords(const PaletteRow& row, const std::vector<int>& users) {
  std::string words = "Цвет номер " + std::to_string(row.number) + ": ";
  words += row.color ? ColorWords(*row.color) : "не читается";
  words += row.comment.empty() ? ". Без комментария. " : ". Комментарий: ";
  // The words gathered so far are UTF-8 and are converted once, here. The row's comment and
  // finding are in the document's code page already, so they are appended as they are. Whatever is
  // added below this line must be Windows-1251 too, or the text would mix two encodings.
  words = Windows1251FromUtf8(words);
  if (!row.comment.empty()) words += row.comment + ". ";
  words += Windows1251FromUtf8(row.game_color ? "Цвет из игры. " : "Добавленный цвет. ");
  words += Windows1251FromUtf8(ColorUsersText(users));
  // The full stop closes a list of users, so it is left out when there are none.
  if (!users.empty()) words += '.';
  if (!row.finding.empty()) words += Windows1251FromUtf8(" Расхождение с игрой: ") + row.finding;
  return words;
}

std::string FindingRowWords(const Finding& finding) {
  return RussianFindingLine(finding, "Строка");
}

}  // namespace tintwright
