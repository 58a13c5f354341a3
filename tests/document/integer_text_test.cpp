// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "error_message.h"

namespace tintwright {
namespace {

// The ends of the 32-bit range, which the tables below reach and step just beyond.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Accepted {
  std::string text;
  std::int32_t value;
};

// Spaces may lead. Then comes either a decimal number with an optional sign, or $, x or 0x in
// either case with hexadecimal digits. Decimals must fit the signed range, while hexadecimal is
// taken as a 32-bit pattern: $7FFFFFFF is kMax, $80000000 is kMin and $FFFFFFFF is -1.
const std::vector<Accepted> kAccepted = {
    {"0", 0},
    {"42", 42},
    {"   42", 42},
    {"+17", 17},
    {"-17", -17},
    {"  -5", -5},
    {"-0", 0},
    {"000000000000042", 42},
    {"2147483647", kMax},
    {"+2147483647", kMax},
    {"-2147483648", kMin},
    {"-00000000002147483648", kMin},
    {"$1F", 31},
    {"x1f", 31},
    {"X1F", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"  $ff", 255},
    {" 0xAbCdEf", 0xABCDEF},
    {"$0", 0},
    {"$7FFFFFFF", kMax},
    {"$80000000", kMin},
    {"$FFFFFFFF", -1},
    {"0xfffffffe", -2},
    {"X12345678", 0x12345678},
    // Leading zeros are not significant, however many there are.
    {"$000000000001", 1},
    {"$00000000FFFFFFFF", -1},
    {"x0000000000000", 0},
};

// Each of these is refused with the text quoted exactly as given.
const std::vector<std::string> kRejected = {
    "",           " ",           "   ",         "\t5",
    " \t5",       "5 ",          "5\t",         "-",
    "+",          "- 5",         "--5",         "+-5",
    "-$5",        "+0x5",        "$",           "0x",
    "x",          "X",           "$ 5",         "$G",
    "0x-1",       "00x5",        "$100000000",  "$000123456789",
    "2147483648", "+2147483648", "-2147483649", "99999999999999999999",
    "1x",         "1.5",         "2,5",         "1e3",
    "five",
};

TEST(IntegerText, ReadsAcceptedForms) {
  for (const auto& [text, value] : kAccepted) {
    SCOPED_TRACE("text: '" + text + "'");
    EXPECT_EQ(IntegerText(text), value);
    // Both functions must accept the same texts, so each table is run through both.
    EXPECT_TRUE(IsInteger(text));
  }
}

// A sign before a hexadecimal prefix, a leading tab and anything after the digits are refused.
// 2147483648 is refused as a decimal although $80000000, the same number, is accepted.
TEST(IntegerText, RejectsOtherTextsQuotingThemAsGiven) {
  for (const auto& text : kRejected) {
    SCOPED_TRACE("text: '" + text + "'");
    EXPECT_EQ(ErrorMessage([&] { IntegerText(text); }),
              "'" + text + "' is not a valid integer value");
    // Starts as true, so that only an answer from IsInteger can make the last check pass.
    bool accepted = true;
    EXPECT_NO_THROW(accepted = IsInteger(text));
    EXPECT_FALSE(accepted);
  }
}

}  // namespace
}  // namespace tintwright
