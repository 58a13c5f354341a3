// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/command_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintwright {
namespace {

TEST(TargetOfHistoryKey, TheFieldWhileItHasTypingToTakeBack) {
  using enum HistoryKeyTarget;
  struct Case {
    bool redo;
    bool field_can_undo;
    bool field_can_redo;
    HistoryKeyTarget target;
  };
  const std::vector<Case> cases = {
      {false, false, false, kDocument}, {false, true, false, kField},
      {false, false, true, kDocument},  {false, true, true, kField},
      {true, false, false, kDocument},  {true, true, false, kDocument},
      {true, false, true, kField},      {true, true, true, kField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.redo << c.field_can_undo << c.field_can_redo);
    EXPECT_EQ(TargetOfHistoryKey(c.redo, c.field_can_undo, c.field_can_redo), c.target);
  }
}

TEST(OpensContextMenu, TheMenuKeyAndShiftF10) {
  struct Case {
    MenuKeyPress key;
    bool opens;
  };
  const std::vector<Case> cases = {
      {{true, false, false, false}, true},   // the menu key
      {{false, true, true, false}, true},    // Shift+F10
      {{false, true, false, false}, false},  // F10 alone goes to the menu bar
      {{false, true, true, true}, false},    // Ctrl+Shift+F10
      {{true, false, false, true}, false},   // Ctrl and the menu key
      {{true, false, true, false}, false},   // Shift and the menu key
      {{false, false, true, false}, false},  // Shift alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.key.menu_key << c.key.f10 << c.key.shift << c.key.control_alt_or_meta);
    EXPECT_EQ(OpensContextMenu(c.key), c.opens);
  }
}

}  // namespace
}  // namespace tintwright
