// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/message_texts.h"

#include <gtest/gtest.h>

namespace tintwright {
namespace {

// The last byte decides: a period is added when it is above 0x2E. So ")" (0x29) and "-" (0x2D) get
// none, while "/" (0x2F) does. Bytes must compare as unsigned, or 0xC0 would count as negative and
// get no period.
TEST(ErrorReportText, AddsPeriodOnlyAfterBytesAboveThePeriod) {
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"List index out of bounds (3)", "List index out of bounds (3)"},
      {"Cannot open file /tmp/a.dat", "Cannot open file /tmp/a.dat."},
      {"ends with a period.", "ends with a period."},
      {"ends with a slash/", "ends with a slash/."},
      {"ends with a dash-", "ends with a dash-"},
      {"ends in \xC0", "ends in \xC0."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorReportText(c.message), c.shown) << c.message;
}

// The cut comes at the first dot, not the last, so TintWright.Tool.exe gives Tintwright. A leading
// dot leaves an empty title.
TEST(ApplicationTitle, CutsAtFirstDotAndLowersAllButTheFirstCharacter) {
  const struct {
    std::string file_name;
    std::string title;
  } cases[] = {
      {"ABC.EXE", "Abc"},
      {"tintwright", "tintwright"},
      {"TintWright.Tool.exe", "Tintwright"},
      {"aBC", "abc"},
      {".hidden", ""},
      {"X", "X"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.file_name), c.title) << c.file_name;
}

// Only "\r\n" counts as one break; "\n\r" is two, which leaves an empty line between d and e.
TEST(DialogLineBreaks, EveryBreakFormStartsOneLine) {
  EXPECT_EQ(DialogLineBreaks("a\r\nb\rc\nd\n\re\r\r"), "a\nb\nc\nd\n\ne\n\n");
  EXPECT_EQ(DialogLineBreaks("plain"), "plain");
}

}  // namespace
}  // namespace tintwright
