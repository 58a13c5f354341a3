// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "document/blank_runs.h"
#include "document/bytes/byte_scan.h"
#include "document/line_document.h"

namespace tintwright {
namespace {

std::size_t FindB(std::string_view text) { return std::min(text.find('b'), text.size()); }

std::size_t FindAcrossBreak(std::string_view text) {
  return std::min(text.find("a\r\na"), text.size());
}

// Lines searched as one stretch of the buffer, lines edited since, and the
// bytes a shortened line leaves behind in the buffer must all be told apart.
TEST(LinesMatching, FindsTheLinesThatHoldAMatchAndNothingBetweenThem) {
  auto document = LineDocument::FromFileBytes("b\r\nxa\r\nab\nb  b\r\r\nab");
  EXPECT_EQ(document.LinesMatching(0, 1, FindB), (std::vector<int>{0, 2, 3, 5}));
  EXPECT_EQ(document.LinesMatching(1, 1, FindB), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(document.LinesMatching(0, 4, FindAcrossBreak), std::vector<int>{});

  document.PutLine(1, "bb");
  CollapseDoubleBlanks(document);  // "b  b" becomes "b b" where it lies
  document.PutLine(3, "x");        // the old bytes stay behind in the buffer
  EXPECT_EQ(document.LinesMatching(0, 1, FindB), (std::vector<int>{0, 1, 2, 5}));
  EXPECT_EQ(document.LinesMatching(-5, 1, FindB), (std::vector<int>{0, 1, 2, 5}));

  // Two passes leave "x " and, behind it in the buffer, three blanks.
  auto blanks = LineDocument::FromFileBytes("h\r\nx    \r\ny");
  CollapseDoubleBlanks(blanks);
  CollapseDoubleBlanks(blanks);
  EXPECT_EQ(blanks.Text(), "h\r\nx \r\ny");
  EXPECT_EQ(blanks.LinesMatching(0, 2, FindDoubleBlank), std::vector<int>{});
}

}  // namespace
}  // namespace tintwright
