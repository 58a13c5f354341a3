// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/bytes/byte_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/bytes/blank_halving.h"

namespace tintwright {
namespace {

// Every position of a pair of blanks in texts of up to three blocks, so each
// lands at every place within a block and across two.
TEST(ByteScan, FindsPairsWhereverTheyFallInABlock) {
  for (std::size_t size = 0; size <= 48; ++size) {
    const std::string filler(size, 'x');
    EXPECT_EQ(FindDoubleBlank(filler), size);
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
    }
  }
}

struct Expected {
  std::vector<FileLines::Line> pieces;
  std::string halved;  // every piece with its blank runs halved, breaks kept
};

// The pieces and halving worked out a byte at a time, the plain way.
Expected WorkedOut(const std::string& bytes) {
  Expected expected;
  FileLines::Line piece{0, 0, FileLines::kNoDoubleBlank};
  bool blank_kept = false;  // the last byte kept is a blank still without a partner
  for (std::size_t at = 0; at <= bytes.size(); ++at) {
    if (at == bytes.size() || bytes[at] == '\r' || bytes[at] == '\n') {
      piece.end = at;
      expected.pieces.push_back(piece);
      if (at == bytes.size()) break;
      const std::size_t width = bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
      expected.halved += bytes.substr(at, width);
      at += width - 1;
      piece = {at + 1, 0, FileLines::kNoDoubleBlank};
      blank_kept = false;
      continue;
    }
    if (bytes[at] == ' ' && at > piece.begin && bytes[at - 1] == ' ' &&
        piece.first_double_blank == FileLines::kNoDoubleBlank) {
      piece.first_double_blank = at - 1;
    }
    if (bytes[at] == ' ' && blank_kept) {
      blank_kept = false;
    } else {
      expected.halved += bytes[at];
      blank_kept = bytes[at] == ' ';
    }
  }
  return expected;
}

// Random texts of up to four blocks, with breaks and runs of blanks at
// every position within a block and across two, against WorkedOut.
TEST(ByteScan, PiecesBreakCountsAndHalvingAgreeWithAByteAtATimeReading) {
  std::mt19937 random(20261215);
  // Breaks often, and breaks seldom enough that lines span whole blocks.
  const std::string_view alphabets[] = {"\r\n   ax", "   ax  a x   aa\r  x a   \n"};
  for (int round = 0; round < 20000; ++round) {
    const std::string_view alphabet = alphabets[round % 2];
    std::string bytes(std::uniform_int_distribution<std::size_t>(0, 64)(random), ' ');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    const Expected expected = WorkedOut(bytes);
    SCOPED_TRACE(testing::PrintToString(bytes));

    EXPECT_EQ(CountBreaks(bytes), expected.pieces.size() - 1);
    // Counted in two parts, split anywhere, even inside a CR LF pair.
    const std::size_t split = random() % (bytes.size() + 1);
    BreakCounter counter;
    counter.Add(std::string_view(bytes).substr(0, split));
    counter.Add(std::string_view(bytes).substr(split));
    EXPECT_EQ(counter.Breaks(), expected.pieces.size() - 1) << "split at " << split;
    FileLines scan(bytes);
    std::string halved = bytes;
    std::string joined;
    FileLines::Line piece{};
    std::size_t count = 0;
    while (scan.Next(piece)) {
      ASSERT_LT(count, expected.pieces.size());
      const FileLines::Line& want = expected.pieces[count++];
      EXPECT_EQ(piece.begin, want.begin);
      EXPECT_EQ(piece.end, want.end);
      EXPECT_EQ(piece.first_double_blank, want.first_double_blank);
      const std::span<char> line(halved.data() + piece.begin, piece.end - piece.begin);
      // Halved into other room, and in place, the same bytes are kept.
      std::string into(line.size(), '\0');
      into.resize(HalveBlankRunsInto(std::string_view(line.data(), line.size()), into.data()));
      const std::size_t kept = HalveBlankRuns(line);
      EXPECT_EQ(into, std::string_view(line.data(), kept));
      joined.append(line.data(), kept);
      if (piece.end < bytes.size()) joined += bytes[piece.end];
      if (piece.end + 1 < bytes.size() && bytes.compare(piece.end, 2, "\r\n") == 0) joined += '\n';
    }
    EXPECT_EQ(count, expected.pieces.size());
    EXPECT_EQ(joined, expected.halved);
  }
}

}  // namespace
}  // namespace tintwright
