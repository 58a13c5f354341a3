// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/finding.h"
#include "document/editor_state.h"
#include "window_rules/palette_rows.h"

namespace tintwright {

// What a screen reader calls a control of the window, in UTF-8, by the
// control's object name. A control's description is the hint it shows as a
// tooltip; the name says what the control is, so a reader that announces
// both does not say the hint twice. The button texts are names already, but
// a reader spells out "кобинацию" as written, so the table gives them too.
struct AccessibleName {
  std::string_view control;
  std::string_view name;
};

inline constexpr std::array<AccessibleName, 23> AccessibleNames = {{
    {"ComboBox1", "Выбор машины"},
    {"ListView1", "Список цветовых комбинаций"},
    {"Panel1", "Цвет 1"},
    {"Panel2", "Цвет 2"},
    {"Edit1", "Номер первого цвета"},
    {"Edit2", "Номер второго цвета"},
    {"DeleteButton", "Удалить комбинацию"},
    {"AddButton", "Добавить комбинацию"},
    {"Edit6", "Номер удаляемого цвета"},
    {"Panel3", "Новый цвет"},
    {"Edit3", "Красный"},
    {"Edit4", "Зелёный"},
    {"Edit5", "Синий"},
    {"Button2", "Удалить цвет"},
    {"AddColorButton", "Добавить цвет"},
    // The status texts: what each is; the name goes on with what it says.
    {"Label1", "Подсказка"},
    {"TableStatus1", "Состояние таблицы"},
    {"FileStatus1", "Файл таблицы"},
    // The palette and findings windows, which readers name by their titles.
    {"PaletteFilter", "Поиск в палитре"},
    {"PaletteTable", "Цвета палитры"},
    {"FindingsTable", "Расхождения с игрой"},
    // The menus added to the bar, without the accelerator's mark in their
    // titles; their items are named by their texts, which say what each does.
    {"Editing1", "Правка"},
    {"View1", "Вид"},
}};

// The labels that name the control under them: a reader takes what an
// editable drop-down box is from its label, since the toolkit names the box
// by its text on Linux. (The list's interface reports no label; its name
// says what it is.)
struct ControlLabel {
  std::string_view control;
  std::string_view label;
};

inline constexpr std::array<ControlLabel, 1> ControlLabels = {{
    {"ComboBox1", "Label4"},
}};

// The name of `control`, or nothing for a control the table leaves to the
// toolkit (the plain labels, whose text is their name).
std::optional<std::string_view> AccessibleNameOf(std::string_view control);

// A status text's name: what it is, then what it says now, its lines run
// together ("Подсказка: Чтобы начать ..."); only what it is while it is empty.
std::string StatusTextName(std::string_view what, std::string_view text);

// The end of a swatch's description: the colour it shows, with its palette
// number where it has one, and its red, green and blue; or that it shows none
// yet.
std::string ShownColorText(std::optional<Color> color, std::optional<std::int32_t> number);

// A colour in words, as the swatches say it: "красный 32, зелёный 30, синий 105".
std::string ColorWords(Color color);

// What a screen reader hears of a palette window's row, whose users are
// `users`: its number, its colour in words, comment, origin, users and the
// check's finding on its line. In the document's code page, as it quotes
// the line's comment.
std::string PaletteRowWords(const PaletteRow& row, const std::vector<int>& users);

// What a screen reader hears of a findings window's row: its line and its
// text, in the document's code page.
std::string FindingRowWords(const Finding& finding);

}  // namespace tintwright
