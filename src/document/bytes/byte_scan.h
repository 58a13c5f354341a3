// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tintwright {

// Scans that look at sixteen bytes at a time, for the passes over a whole
// loaded file, where a byte-at-a-time loop is what the load costs.

// The position of the first of two blanks next to each other in `bytes`, or
// its size if none.
std::size_t FindDoubleBlank(std::string_view bytes);

// The lines file bytes fall into, one before each CR LF, lone CR or lone LF
// and one more at the end, found in one pass that also sees where each line
// has its first two blanks next to each other.
class FileLines {
 public:
  static constexpr std::size_t kNoDoubleBlank = static_cast<std::size_t>(-1);

  struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t first_double_blank;  // or kNoDoubleBlank
  };

  explicit FileLines(std::string_view bytes) : bytes_(bytes) {}

  // The next line, or false after the last.
  bool Next(Line& line);

 private:
  // Makes the sixteen bytes at `block` the current block, of which the bits
  // of `valid` belong to the file.
  void Take(const char* block, std::uint32_t valid);
  // Takes the next sixteen bytes as the current block; false when there are none.
  bool TakeNextBlock();

  std::string_view bytes_;
  std::size_t block_end_ = 0;  // where the block after the current one starts
  // Bit k for byte k of the current block, of what is not yet taken.
  std::uint32_t breaks_ = 0;     // the first byte of each break
  std::uint32_t pair_ends_ = 0;  // the second blank of two next to each other
  bool cr_before_ = false;       // whether the byte before the current block is a CR
  bool blank_before_ = false;    // or a blank
  std::size_t line_begin_ = 0;
  bool done_ = false;
};

// How many line breaks `bytes` hold, a CR LF pair counting as one.
std::size_t CountBreaks(std::string_view bytes);

// Counts the breaks of bytes that arrive in consecutive parts; a CR LF pair
// split between two parts counts once.
class BreakCounter {
 public:
  void Add(std::string_view part);
  std::size_t Breaks() const { return breaks_; }

 private:
  std::size_t breaks_ = 0;
  bool cr_last_ = false;
};

}  // namespace tintwright
