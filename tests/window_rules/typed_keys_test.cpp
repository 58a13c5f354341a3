// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/typed_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwright {
namespace {

// One key event as the edit sees it: 'p' press, 'r' release, 'f' the focus
// leaving (no key).
struct Step {
  char kind;
  int key;
};

TEST(TypedKeys, TakesOnlyTheReleasesOfKeysPressedInTheEdit) {
  constexpr int kA = 'A', kB = 'B', kEnter = 0x01000004, kShift = 0x01000020;
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<bool> typed;  // one per release, in order
  } cases[] = {
      {"a key typed", {{'p', kA}, {'r', kA}}, {true}},
      {"a release whose press went elsewhere", {{'r', kEnter}}, {false}},
      {"a second release of one press", {{'p', kA}, {'r', kA}, {'r', kA}}, {true, false}},
      {"overlapping keys", {{'p', kA}, {'p', kB}, {'r', kA}, {'r', kB}}, {true, true}},
      {"a modifier held over a key",
       {{'p', kShift}, {'p', kA}, {'r', kA}, {'r', kShift}},
       {true, true}},
      {"auto-repeat", {{'p', kA}, {'r', kA}, {'p', kA}, {'r', kA}}, {true, true}},
      {"the focus left while the key was down", {{'p', kA}, {'f', 0}, {'r', kA}}, {false}},
      {"pressed again after the focus came back",
       {{'p', kA}, {'f', 0}, {'p', kA}, {'r', kA}},
       {true}},
  };
  for (const auto& c : cases) {
    TypedKeys keys;
    std::vector<bool> typed;
    for (const Step& step : c.steps) {
      if (step.kind == 'p') keys.Pressed(step.key);
      if (step.kind == 'r') typed.push_back(keys.Released(step.key));
      if (step.kind == 'f') keys.Forget();
    }
    EXPECT_EQ(typed, c.typed) << c.name;
  }
}

}  // namespace
}  // namespace tintwright
