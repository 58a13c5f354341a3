// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/bytes/blank_halving.h"

#include <bit>
#include <cstdint>

#include "document/bytes/blocks.h"

namespace tintwright {
namespace {

using bytes::Block;
using bytes::kBlockSize;
using bytes::Mask;
#ifdef TINTWRIGHT_SHUFFLES_BYTES
using bytes::CanShuffle;
#endif

// The blanks of a block that halving drops: the second of each pair, pairs
// taken left to right along every run. `unpaired_before` carries whether the
// block before ended in a kept blank, whose partner is then this block's
// first byte if that is a blank.
Mask DroppedBlanks(Mask blanks, bool& unpaired_before) {
  constexpr Mask kEvenBits = 0x5555;
  constexpr Mask kOddBits = 0xAAAA;
  const Mask run_starts = blanks & ~(blanks << 1);
  // A run carried over from the block before starts, as far as pairing goes,
  // one byte before this block.
  const Mask odd_starts = (run_starts & kOddBits) | Mask{unpaired_before && (blanks & 1) != 0};
  // Adding a run's lowest bit carries through the run and clears it.
  const Mask odd_runs = blanks & ~(blanks + odd_starts);
  const Mask dropped = (odd_runs & kEvenBits) | (blanks & ~odd_runs & kOddBits);
  unpaired_before = ((blanks & ~dropped) >> (kBlockSize - 1)) != 0;
  return dropped;
}

#ifdef TINTWRIGHT_SHUFFLES_BYTES
// For each set of dropped bytes of an eight-byte half block, the positions
// of the kept ones in order, and how many there are.
struct KeptPositions {
  std::uint8_t at[256][8] = {};
  std::uint8_t count[256] = {};
};

constexpr KeptPositions kKeptPositions = [] {
  KeptPositions kept;
  for (unsigned dropped = 0; dropped < 256; ++dropped) {
    for (std::uint8_t k = 0; k < 8; ++k) {
      if ((dropped >> k & 1) == 0) kept.at[dropped][kept.count[dropped]++] = k;
    }
  }
  return kept;
}();

// Moves the kept bytes of the sixteen at `block` to `to` with one shuffle
// per half and returns how many they are. May write up to sixteen bytes
// from `to`, as a whole block's store does.
__attribute__((target("ssse3"))) std::size_t ShuffleKept(const char* block, Mask dropped,
                                                         char* to) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
  const unsigned low = dropped & 0xFF;
  const unsigned high = dropped >> 8;
  const __m128i low_order =
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kKeptPositions.at[low]));
  const __m128i high_order = _mm_add_epi8(
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kKeptPositions.at[high])), _mm_set1_epi8(8));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(bytes, low_order));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(to + kKeptPositions.count[low]),
                   _mm_shuffle_epi8(bytes, high_order));
  return std::size_t{kKeptPositions.count[low]} + kKeptPositions.count[high];
}
#endif

}  // namespace

std::size_t HalveBlankRunsInto(std::string_view bytes, char* to) {
  const char* const data = bytes.data();
  std::size_t kept = 0;
  std::size_t at = 0;
  bool unpaired_blank = false;  // the last byte kept is a blank still without a partner
#ifdef TINTWRIGHT_SHUFFLES_BYTES
  const bool shuffles = CanShuffle();
#endif
  for (; at + kBlockSize <= bytes.size(); at += kBlockSize) {
    // Read whole before anything is written: the kept bytes move left over it.
    const Block block(data + at);
    const Mask dropped = DroppedBlanks(block.Where(' '), unpaired_blank);
    if (dropped == 0) {
      block.Store(to + kept);
      kept += kBlockSize;
      continue;
    }
#ifdef TINTWRIGHT_SHUFFLES_BYTES
    if (shuffles) {
      kept += ShuffleKept(data + at, dropped, to + kept);
      continue;
    }
#endif
    // The bytes before the first dropped one go as a block, the rest one by one.
    char copy[kBlockSize];
    block.Store(copy);
    block.Store(to + kept);
    const auto first_dropped = static_cast<std::size_t>(std::countr_zero(dropped));
    kept += first_dropped;
    for (std::size_t k = first_dropped + 1; k < kBlockSize; ++k) {
      to[kept] = copy[k];
      kept += ((dropped >> k) & 1) ^ 1;
    }
  }
  for (; at < bytes.size(); ++at) {
    const bool blank = data[at] == ' ';
    const bool keep = !(blank && unpaired_blank);
    to[kept] = data[at];
    kept += keep;
    unpaired_blank = blank && keep;
  }
  return kept;
}

std::size_t HalveBlankRuns(std::span<char> bytes) {
  return HalveBlankRunsInto(std::string_view(bytes.data(), bytes.size()), bytes.data());
}

}  // namespace tintwright
