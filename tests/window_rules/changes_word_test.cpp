// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/changes_word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintwright {
namespace {

struct WordCase {
  bool modified;
  std::string word;
};

// With nothing to save the word is empty, so no text claims that the file was saved.
TEST(ChangesWord, SpeaksOnlyOfChangesTheFileLacks) {
  const std::vector<WordCase> cases = {
      {true, "Изменения не сохранены"},
      {false, ""},
  };
  for (const auto& [modified, word] : cases) {
    // The flag is printed with a failure, since both cases run through the same line.
    SCOPED_TRACE(modified);
    EXPECT_EQ(ChangesWord(modified), word);
  }
}

}  // namespace
}  // namespace tintwright
