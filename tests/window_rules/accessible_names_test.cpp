// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/accessible_names.h"

#include <gtest/gtest.h>

#include <set>

namespace tintwright {
namespace {

TEST(AccessibleNames, NameEveryControlOnceAndLeaveOthersToTheToolkit) {
  std::set<std::string_view> controls;
  std::set<std::string_view> names;
  for (const auto& [control, name] : AccessibleNames) {
    EXPECT_TRUE(controls.insert(control).second) << control;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(AccessibleNameOf(control), name);
  }
  EXPECT_EQ(AccessibleNameOf("Edit3"), "Красный");
  EXPECT_EQ(AccessibleNameOf("AddButton"), "Добавить комбинацию");
  EXPECT_EQ(AccessibleNameOf("Label3"), std::nullopt);
  EXPECT_EQ(AccessibleNameOf(""), std::nullopt);
  // A labelled control is named too, for readers that do not follow labels;
  // its label is a plain one, whose name is its text.
  for (const auto& [control, label] : ControlLabels) {
    EXPECT_TRUE(AccessibleNameOf(control)) << control;
    EXPECT_FALSE(AccessibleNameOf(label)) << label;
  }
}

TEST(StatusTextName, SaysWhatTheTextIsThenWhatItSaysOnOneLine) {
  const struct {
    std::string_view text;
    std::string name;
  } cases[] = {
      {"", "Подсказка"},
      {"Игра читает таблицу.", "Подсказка: Игра читает таблицу."},
      {"Чтобы начать\n(он в папке).", "Подсказка: Чтобы начать (он в папке)."},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusTextName("Подсказка", c.text), c.name) << c.text;
}

TEST(ShownColorText, SaysTheNumberWhereThereIsOneAndEveryComponent) {
  const struct {
    std::optional<Color> color;
    std::optional<std::int32_t> number;
    std::string text;
  } cases[] = {
      {std::nullopt, std::nullopt, "Цвет ещё не показан."},
      {0x00604020, 14, "Показан цвет номер 14: красный 32, зелёный 64, синий 96."},
      {0x000000FF, std::nullopt, "Показан цвет: красный 255, зелёный 0, синий 0."},
      {0x00FFFFFF, 0, "Показан цвет номер 0: красный 255, зелёный 255, синий 255."},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownColorText(c.color, c.number), c.text);
}

}  // namespace
}  // namespace tintwright
