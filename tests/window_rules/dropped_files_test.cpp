// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/dropped_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/windows1251.h"
#include "error_message.h"

namespace tintwright {
namespace {

// The two flags say whether the item is a local file address and whether it is a folder. The path
// comes back as it was given.
TEST(DroppedTable, TakesOneLocalFile) {
  EXPECT_EQ(DroppedTable({{true, false, "/home/u/carcols.dat"}}),
            std::filesystem::path("/home/u/carcols.dat"));
}

// The number of items is judged before their kind: a file dropped with a folder gets the message
// about one file, not the one about folders.
TEST(DroppedTable, RefusesWhatIsNotOneLocalFile) {
  struct Case {
    const char* name;
    std::vector<DroppedItem> dropped;
    std::string message;  // UTF-8
  };
  // The leading space joins this request to the sentence before it; every refusal ends with it.
  const std::string ask = " Перетащите на окно один файл carcols.dat.";
  const std::vector<Case> cases = {
      {"nothing that is a file", {}, "Вы перетащили не файл." + ask},
      {"two files",
       {{true, false, "/a/carcols.dat"}, {true, false, "/b/carcols.dat"}},
       "Открыть можно только один файл за раз." + ask},
      {"a file and a folder",
       {{true, false, "/a/carcols.dat"}, {true, true, "/b"}},
       "Открыть можно только один файл за раз." + ask},
      {"an address of another computer",
       {{false, false, "carcols.dat"}},
       "Это не файл на вашем компьютере." + ask},
      {"a folder", {{true, true, "/games/data"}}, "Это папка, а не файл: /games/data." + ask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // DroppedTable refuses by throwing. ErrorMessage runs the call and hands back the text in
    // Windows-1251, hence the conversion before comparing.
    EXPECT_EQ(Utf8FromWindows1251(ErrorMessage([&] { DroppedTable(c.dropped); })), c.message);
  }
}

}  // namespace
}  // namespace tintwright
