// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/version_request.h"

#include <gtest/gtest.h>

#include <vector>

namespace tintwright {
namespace {

// Checks that the option is found at any position, even after another option and its value, and
// only when the whole argument matches, case included: one dash, an added letter or a capital
// gives false, as does an empty list.
TEST(AsksForVersion, OnlyTheExactOptionAnywhereAmongTheArguments) {
  struct Case {
    std::vector<const char*> arguments;
    bool asks;
  };
  const std::vector<Case> cases = {
      {{}, false},
      {{"--version"}, true},
      {{"-platform", "offscreen", "--version"}, true},
      {{"carcols.dat"}, false},
      {{"-version"}, false},
      {{"--versions"}, false},
      {{"--Version"}, false},
  };
  for (const auto& [arguments, asks] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_EQ(AsksForVersion(arguments), asks);
  }
}

}  // namespace
}  // namespace tintwright
