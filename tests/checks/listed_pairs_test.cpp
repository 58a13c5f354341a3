// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/listed_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/finding_print.h"

namespace tintwright {
namespace {

struct ListedCase {
  std::string line;
  std::vector<std::string> findings;
};

// Names and pairs written with blanks where the editor expects commas, as
// modders write them, against lines both read alike.
TEST(AddListedPairFinding, TellsWhereTheEditorsPairsPartFromTheGames) {
  const std::vector<ListedCase> cases = {
      {"admiral, 34,34, 35,35", {}},
      {"admiral,34,34,35,35", {}},
      {"admiral, +7,007", {}},
      {"cheetah 35,31, 21,31", {"the editor takes '31,21' for pair 1 here, the game reads 35,31"}},
      {"bus, 62,1 75,1, 3,4", {"the editor takes '62,1 75' for pair 1 here, the game reads 62,1"}},
      {"bus, 1,2, 62,1 75,1", {"the editor takes '62,1 75' for pair 2 here, the game reads 62,1"}},
      {"bus, 1,2, 3,", {"the editor takes 2 pairs from this line, the game reads 1"}},
      {"bus, 5 6,",
       {"the editor takes '5 6' and no second number for pair 1 here, the game reads 5,6"}},
      {"bus, 1,2 3,4 5,6", {"the editor takes '1,2 3' for pair 1 here, the game reads 1,2"}},
      {"bus 1 2 3 4", {"the editor takes 0 pairs from this line, the game reads 2"}},
      // Told by the ignored-pairs finding already.
      {"bus, 1,2, red,3, 4,5", {}},
      {"bus, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8, 9,9", {}},
      // A word after every pair is only a comment to the game; the editor
      // keeps it in the last field unless a comma sets it apart.
      {"bus, 1,2, red", {}},
      {"bus, 1,2 # red", {"the editor takes '1,2 # red' for pair 1 here, the game reads 1,2"}},
  };
  for (const auto& [line, texts] : cases) {
    SCOPED_TRACE(line);
    std::vector<Finding> found;
    AddListedPairFinding(line, ReadVehicleLine(4, line), found);
    std::vector<PrintedFinding> expected;
    for (const std::string& text : texts) expected.push_back({5, text});
    EXPECT_EQ(Printed(found), expected);
  }
}

}  // namespace
}  // namespace tintwright
