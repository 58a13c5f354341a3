// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "error_message.h"

namespace tintwright {
namespace {

using namespace std::string_literals;

TEST(CountChar, CountsEveryOccurrence) {
  EXPECT_EQ(CountChar("", ','), 0);
  EXPECT_EQ(CountChar("abc", ','), 0);
  EXPECT_EQ(CountChar(",a,,b,", ','), 4);
  EXPECT_EQ(CountChar("a\0a"s, 'a'), 2);
}

struct FieldCase {
  std::string text;
  int k;
  std::string result;  // when error is empty
  std::string error;   // the exact message, when the lookup fails
};

const std::vector<FieldCase> kFieldCases = {
    // A vehicle line: the name, then the colour numbers.
    {"admiral, 34,34, 35,35", -1, "admiral", ""},
    {"admiral, 34,34, 35,35", 0, "34", ""},
    {"admiral, 34,34, 35,35", 1, "34", ""},
    {"admiral, 34,34, 35,35", 2, "35", ""},
    {"admiral, 34,34, 35,35", 3, "35", ""},
    // k at or beyond the comma count never looks at the fields.
    {"admiral, 34,34, 35,35", 4, " ", ""},
    {"admiral, 34,34", 2, " ", ""},
    {"a,b", std::numeric_limits<int>::max(), " ", ""},
    {"", 0, " ", ""},
    {"5", 0, " ", ""},
    // Without a comma, k = -1 is the whole text.
    {" 12 ", -1, "12", ""},
    // An empty last field is not a field...
    {"5,", -1, "5", ""},
    {"5,", 0, "", "List index out of bounds (1)"},
    {"a,b,", 0, "b", ""},
    {"a,b,", 1, "", "List index out of bounds (2)"},
    {"a,b,,", 1, "", ""},
    {"a,b,,", 2, "", "List index out of bounds (3)"},
    {",", -1, "", ""},
    {",", 0, "", "List index out of bounds (1)"},
    {",,", 0, "", ""},
    {",,", 1, "", "List index out of bounds (2)"},
    {"", -1, "", "List index out of bounds (0)"},
    // ...but empty fields elsewhere are.
    {"a,,b", 0, "", ""},
    {"a,,b", 1, "b", ""},
    {",a", -1, "", ""},
    {",a", 0, "a", ""},
    {"a,   ,b", 0, "", ""},
    // Below -1 the field number is negative and never exists.
    {"a,b", -2, "", "List index out of bounds (-1)"},
    {"a", std::numeric_limits<int>::min(), "", "List index out of bounds (-2147483647)"},
    // Every byte up to 32 is trimmed at both ends, nothing else.
    {"x, \t\r\n\x01 y z \x1f\x0b ,w", 0, "y z", ""},
    {"x,\0y\0,w"s, 0, "y", ""},
    {"x, \x7f ,w", 0, "\x7f", ""},
    {"x,\xA0y\xFF,w", 0, "\xA0y\xFF", ""},
    {"x,\t#\t", 0, "#", ""},
};

TEST(LineFields, ReturnsTrimmedFieldOrReportsMissingOne) {
  for (const auto& c : kFieldCases) {
    SCOPED_TRACE("text: '" + c.text + "', k: " + std::to_string(c.k));
    std::string field;
    EXPECT_EQ(ErrorMessage([&] { field = LineFields(c.text).Field(c.k); }), c.error)
        << "returned '" << field << "'";
    if (c.error.empty()) {
      EXPECT_EQ(field, c.result);
    }
  }
}

}  // namespace
}  // namespace tintwright
