#include "document/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace tintwright {
namespace {

// Every position of a pair of blanks, and of a break byte, in texts of up to
// three words, so each lands at every place within a word and across two.
TEST(ByteScan, FindsPairsAndBreaksWhereverTheyFallInAWord) {
  for (std::size_t size = 0; size <= 24; ++size) {
    const std::string filler(size, 'x');
    EXPECT_EQ(FindDoubleBlank(filler), size);
    EXPECT_EQ(FindBreakByte(filler), size);
    for (std::size_t at = 0; at < size; ++at) {
      std::string single = filler;
      single[at] = ' ';
      EXPECT_EQ(FindDoubleBlank(single), size) << size << " " << at;
      if (at + 1 < size) {
        std::string pair = single;
        pair[at + 1] = ' ';
        EXPECT_EQ(FindDoubleBlank(pair), at) << size << " " << at;
        std::string run = pair;
        if (at + 2 < size) run[at + 2] = ' ';
        EXPECT_EQ(FindDoubleBlank(run), at) << size << " " << at;
        std::string apart = single;
        apart[at + 1] = '\x20' + 0x80;  // a byte that differs from a blank in its top bit only
        EXPECT_EQ(FindDoubleBlank(apart), size) << size << " " << at;
      }
      for (const char brk : {'\r', '\n'}) {
        std::string broken = filler;
        broken[at] = brk;
        if (at + 1 < size) broken[at + 1] = brk == '\r' ? '\n' : '\r';
        EXPECT_EQ(FindBreakByte(broken), at) << size << " " << at;
      }
      std::string near_miss = filler;
      near_miss[at] = '\r' + 0x80;
      EXPECT_EQ(FindBreakByte(near_miss), size) << size << " " << at;
    }
  }
}

}  // namespace
}  // namespace tintwright
