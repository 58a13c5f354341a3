// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/bytes/byte_scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "document/bytes/blocks.h"

namespace tintwright {
namespace {

using bytes::Block;
using bytes::kBlockSize;
using bytes::Mask;

// Hands `visit` every block of `bytes` in order with the mask of its bytes
// that belong to `bytes`; the last block is padded with NUL bytes, which no
// scan looks for. Stops at the first block for which `visit` gives a mask,
// and returns the position of that mask's first byte, or the size if none.
template <typename Visit>
std::size_t ScanBlocks(std::string_view bytes, Visit visit) {
  std::size_t at = 0;
  for (; at + kBlockSize <= bytes.size(); at += kBlockSize) {
    if (const Mask found = visit(Block(bytes.data() + at), Mask{0xFFFF})) {
      return at + static_cast<std::size_t>(std::countr_zero(found));
    }
  }
  if (at == bytes.size()) return at;
  char last[kBlockSize] = {};
  std::memcpy(last, bytes.data() + at, bytes.size() - at);
  const Mask found = visit(Block(last), (Mask{1} << (bytes.size() - at)) - 1);
  return found != 0 ? at + static_cast<std::size_t>(std::countr_zero(found)) : bytes.size();
}

// The bytes of a block that end a pair of blanks; `blank_before` carries
// whether the block before ended in a blank.
Mask PairEnds(const Block& block, Mask valid, bool& blank_before) {
  const Mask blanks = block.Where(' ') & valid;
  const Mask ends = blanks & (blanks << 1 | Mask{blank_before});
  blank_before = (blanks >> (kBlockSize - 1)) != 0;
  return ends;
}

}  // namespace

std::size_t FindDoubleBlank(std::string_view bytes) {
  bool blank_before = false;
  const std::size_t end = ScanBlocks(
      bytes, [&](const Block& block, Mask valid) { return PairEnds(block, valid, blank_before); });
  return end == bytes.size() ? end : end - 1;
}

inline void FileLines::Take(const char* block_bytes, std::uint32_t valid) {
  const Block block(block_bytes);
  const Mask crs = block.Where('\r');
  // The LF of a CR LF pair is part of the CR's break.
  breaks_ = crs | (block.Where('\n') & ~(crs << 1 | Mask{cr_before_}));
  cr_before_ = (crs >> (kBlockSize - 1)) != 0;
  pair_ends_ = PairEnds(block, valid, blank_before_);
  block_end_ += kBlockSize;
}

inline bool FileLines::TakeNextBlock() {
  if (block_end_ + kBlockSize <= bytes_.size()) {
    Take(bytes_.data() + block_end_, 0xFFFF);
    return true;
  }
  if (block_end_ >= bytes_.size()) return false;
  // The last bytes, padded with NUL bytes, which no scan looks for.
  const std::size_t left = bytes_.size() - block_end_;
  char padded[kBlockSize] = {};
  std::memcpy(padded, bytes_.data() + block_end_, left);
  Take(padded, (Mask{1} << left) - 1);
  return true;
}

bool FileLines::Next(Line& line) {
  if (done_) return false;
  line = {line_begin_, bytes_.size(), kNoDoubleBlank};
  for (;;) {
    const std::size_t block_begin = block_end_ - kBlockSize;
    // Pairs of blanks in this line, up to its break if the block holds it.
    const Mask before_break = breaks_ == 0 ? ~Mask{0} : (breaks_ & (0 - breaks_)) - 1;
    const Mask pairs = pair_ends_ & before_break;
    if (pairs != 0 && line.first_double_blank == kNoDoubleBlank) {
      // A pair is found by its second blank.
      line.first_double_blank = block_begin + static_cast<std::size_t>(std::countr_zero(pairs)) - 1;
    }
    pair_ends_ &= ~before_break;
    if (breaks_ == 0) {
      if (TakeNextBlock()) continue;
      done_ = true;
      return true;
    }
    const std::size_t at = block_begin + static_cast<std::size_t>(std::countr_zero(breaks_));
    breaks_ &= breaks_ - 1;
    line.end = at;
    const bool cr_lf = bytes_[at] == '\r' && at + 1 < bytes_.size() && bytes_[at + 1] == '\n';
    line_begin_ = at + (cr_lf ? 2 : 1);
    return true;
  }
}

#ifdef TINTWRIGHT_SSE2
std::size_t CountBreaks(std::string_view bytes) {
  // Sixteen byte-wide counters, one per position in a block, summed into
  // `breaks` before any of them can overflow.
  const __m128i crs_wanted = _mm_set1_epi8('\r');
  const __m128i lfs_wanted = _mm_set1_epi8('\n');
  std::size_t breaks = 0;
  std::size_t at = 0;
  __m128i crs_before = _mm_setzero_si128();
  while (at + kBlockSize <= bytes.size()) {
    __m128i counters = _mm_setzero_si128();
    for (int round = 0; round < 255 && at + kBlockSize <= bytes.size(); ++round, at += kBlockSize) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
      const __m128i crs = _mm_cmpeq_epi8(block, crs_wanted);
      // The LF of a CR LF pair is no break of its own.
      const __m128i cr_before_each =
          _mm_or_si128(_mm_slli_si128(crs, 1), _mm_srli_si128(crs_before, 15));
      const __m128i lone_lfs = _mm_andnot_si128(cr_before_each, _mm_cmpeq_epi8(block, lfs_wanted));
      counters = _mm_sub_epi8(counters, _mm_or_si128(crs, lone_lfs));
      crs_before = crs;
    }
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    breaks += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
              static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
  bool cr_before = at > 0 && bytes[at - 1] == '\r';
  for (; at < bytes.size(); ++at) {
    breaks += bytes[at] == '\r' || (bytes[at] == '\n' && !cr_before);
    cr_before = bytes[at] == '\r';
  }
  return breaks;
}
#else
std::size_t CountBreaks(std::string_view bytes) {
  std::size_t breaks = 0;
  bool cr_before = false;
  ScanBlocks(bytes, [&](const Block& block, Mask valid) {
    const Mask crs = block.Where('\r') & valid;
    // The LF of a CR LF pair is no break of its own.
    const Mask lone_lfs = block.Where('\n') & valid & ~(crs << 1 | Mask{cr_before});
    breaks += static_cast<std::size_t>(std::popcount(crs | lone_lfs));
    cr_before = (crs >> (kBlockSize - 1)) != 0;
    return Mask{0};
  });
  return breaks;
}
#endif

void BreakCounter::Add(std::string_view part) {
  if (part.empty()) return;
  breaks_ += CountBreaks(part) - (cr_last_ && part.front() == '\n' ? 1 : 0);
  cr_last_ = part.back() == '\r';
}

}  // namespace tintwright
