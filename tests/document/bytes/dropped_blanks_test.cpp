// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of the blanks a halving drops: small, and enough to widen the
// halved text back to the bytes it had.
#include "document/bytes/dropped_blanks.h"

#include <gtest/gtest.h>

#include <string>

#include "document/bytes/blank_halving.h"
#include "document/bytes/byte_scan.h"

namespace tintwright {
namespace {

struct Case {
  const char* name;
  std::string text;
  std::size_t dropped;
  std::size_t record_size;
};

TEST(DroppedBlanks, RecordWhatHalvingDropsAndPutItBack) {
  const Case cases[] = {
      {"no blanks", "abc", 0, 0},
      {"single blanks only", "a b c ", 0, 0},
      {"tabs are no blanks", "a\t\tb \t c", 0, 0},
      {"one pair", "a  b", 1, 3},
      {"odd and even runs", "a   b    c     d", 5, 7},
      {"a run at the start", "  a b", 1, 3},
      {"a run at the end", "a b   ", 1, 3},
      {"only blanks", "       ", 3, 3},
      {"runs beside tabs", "\t  \t   \t", 2, 5},
      {"a long run counts in two bytes", "a" + std::string(300, ' ') + "b", 150, 6},
      {"a long tail counts in two bytes", "a  " + std::string(200, 'x'), 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Appended after what a record already holds.
    std::string record = "before";
    EXPECT_EQ(RecordDroppedBlanks(c.text, record), c.dropped);
    const std::string_view own = std::string_view(record).substr(6);
    EXPECT_EQ(own.size(), c.record_size);
    EXPECT_EQ(DroppedBlankCount(own), c.dropped);

    std::string bytes = c.text;
    const std::size_t halved = HalveBlankRuns(bytes);
    EXPECT_EQ(c.text.size() - halved, c.dropped);
    RestoreDroppedBlanks(bytes, halved, own);
    EXPECT_EQ(bytes, c.text);
  }
}

}  // namespace
}  // namespace tintwright
