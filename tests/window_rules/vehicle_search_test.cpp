// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/vehicle_search.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

TEST(FindTypedVehicle, CompletesTheTypedStartWithTheFirstMatchingName) {
  const struct {
    std::u16string text;
    std::optional<std::size_t> selection_start;
    char16_t typed;
    int item;
    std::u16string shown;
  } cases[] = {
      {u"", std::nullopt, u'b', 3, u"baggage"},
      {u"b", std::nullopt, u'a', 3, u"baggage"},
      {u"baggage", 2, u'n', 4, u"banshee"},        // typed over the selected rest
      {u"ba", std::nullopt, u'N', 4, u"baNshee"},  // typed case is kept
      {u"", std::nullopt, u'M', 47, u"Manana"},
      {u"m", std::nullopt, u'u', 53, u"muLE"},        // the name's own case is kept
      {u"Выберите машину:", 0, u'z', 102, u"zebra"},  // the prompt selected as a whole
      {u"zebr", std::nullopt, u'a', 102, u"zebra"},
  };
  for (const auto& c : cases) {
    const auto found = FindTypedVehicle(c.text, c.selection_start, c.typed);
    ASSERT_TRUE(found.has_value()) << c.item;
    EXPECT_EQ(found->item, c.item);
    EXPECT_EQ(found->text, c.shown) << c.item;
    const std::size_t search_size = c.selection_start.value_or(c.text.size()) + 1;
    EXPECT_EQ(found->selection_start, search_size) << c.item;
  }
}

TEST(FindTypedVehicle, FindsNothingWhereNoNameStartsSo) {
  const struct {
    std::u16string text;
    std::optional<std::size_t> selection_start;
    char16_t typed;
  } cases[] = {
      {u"Выберите машину:", std::nullopt, u'b'},  // the prompt, unselected
      {u"zebra", std::nullopt, u's'},
      {u"", std::nullopt, u'q'},
      {u"ban", 1, u'x'},
      {u"", std::nullopt, u'\u0430'},  // a Cyrillic letter
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(FindTypedVehicle(c.text, c.selection_start, c.typed).has_value())
        << static_cast<int>(c.typed);
  }
}

}  // namespace
}  // namespace tintwright
