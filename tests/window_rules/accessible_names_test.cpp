// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/accessible_names.h"

#include <gtest/gtest.h>

#include <set>

#include "document/windows1251.h"
#include "window_rules/finding_rows.h"

namespace tintwright {
namespace {

// The table has to be one to one: two controls that share a name would sound alike to a screen
// reader. A control outside the table gives nullopt, not an empty name.
TEST(AccessibleNames, NameEveryControlOnceAndLeaveOthersToTheToolkit) {
  std::set<std::string_view> controls;
  std::set<std::string_view> names;
  for (const auto& [control, name] : AccessibleNames) {
    // insert() reports false in second when the key is already there, so a repeated control or
    // name fails here and is printed.
    EXPECT_TRUE(controls.insert(control).second) << control;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(AccessibleNameOf(control), name);
  }
  EXPECT_EQ(AccessibleNameOf("Edit3"), "Красный");
  EXPECT_EQ(AccessibleNameOf("AddButton"), "Добавить комбинацию");
  EXPECT_EQ(AccessibleNameOf("Label3"), std::nullopt);
  // A widget without an object name asks with an empty string and must find nothing.
  EXPECT_EQ(AccessibleNameOf(""), std::nullopt);
  // A labelled control is named too, for readers that do not follow labels;
  // its label is a plain one, whose name is its text.
  for (const auto& [control, label] : ControlLabels) {
    EXPECT_TRUE(AccessibleNameOf(control)) << control;
    EXPECT_FALSE(AccessibleNameOf(label)) << label;
  }
}

// A line break becomes one space. An empty text leaves the title alone, without the colon.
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

// A colour holds red in its lowest byte: 0x00604020 gives red 0x20 = 32, green 0x40 = 64 and blue
// 0x60 = 96. Number 0 is a real colour number and is spoken, while nullopt drops the words about
// the number.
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

// PaletteRowWords and FindingRowWords return Windows-1251, so their expected texts pass through
// here; the tests above compare UTF-8 directly.
std::string Ru(std::string_view utf8) { return Windows1251FromUtf8(utf8); }

TEST(ColorWords, SayEachComponentAsTheSwatchesDo) {
  EXPECT_EQ(ColorWords(0x00691E20), "красный 32, зелёный 30, синий 105");
  EXPECT_EQ(ColorWords(0x00000000), "красный 0, зелёный 0, синий 0");
}

// The comment's and the finding's bytes stay as the file has them.
TEST(PaletteRowWords, SayNumberColourCommentOriginUsersAndFinding) {
  // These bytes are already in the code page, so the expected text appends them outside Ru(),
  // which takes UTF-8.
  const std::string blue_comment = "\xF1\xE8\xED\xE8\xE9";  // "синий" in the code page
  const std::string finding = Ru("редактор не может прочесть цвет 96");
  // The users are vehicle indexes that the words turn into names: 4 is banshee, 17 is cheetah and
  // 0 is admiral. An empty comment and an empty user list each get a phrase of their own, and a
  // finding goes last with no full stop added.
  const struct {
    PaletteRow row;
    std::vector<int> users;
    std::string words;
  } cases[] = {
      {{14, 0x00691E20, "colour 14", true, ""},
       {4, 17},
       Ru("Цвет номер 14: красный 32, зелёный 30, синий 105. Комментарий: colour 14. Цвет из "
          "игры. Этот цвет используют: banshee, cheetah.")},
      {{95, 0x00FFFFFF, blue_comment, false, ""},
       {},
       Ru("Цвет номер 95: красный 255, зелёный 255, синий 255. Комментарий: ") + blue_comment +
           Ru(". Добавленный цвет. Этот цвет не использует ни одна машина.")},
      {{96, std::nullopt, "", false, finding},
       {0},
       Ru("Цвет номер 96: не читается. Без комментария. Добавленный цвет. Этот цвет используют: "
          "admiral. Расхождение с игрой: ") +
           finding},
  };
  // The row number names the failing case, as the texts themselves are not in UTF-8.
  for (const auto& c : cases) EXPECT_EQ(PaletteRowWords(c.row, c.users), c.words) << c.row.number;
}

TEST(FindingRowWords, SayTheLineThenTheFinding) {
  const Finding finding{7, found::NoCarLine{}};
  EXPECT_EQ(FindingRowWords(finding),
            Ru("Строка 7: нет строки, в которой стояло бы только «car»: редактор не находит ни "
               "цветов, ни машин"));
}

}  // namespace
}  // namespace tintwright
