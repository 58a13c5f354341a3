// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/bytes/byte_scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

// Every x86-64 processor compares sixteen bytes in one SSE2 instruction; any
// other processor, or a build with TINTWRIGHT_SCALAR_KERNEL (which CI uses to
// test these paths), takes the scalar paths.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(TINTWRIGHT_SCALAR_KERNEL)
#define TINTWRIGHT_SSE2 1
#include <emmintrin.h>
#endif
// Where the compiler can build a function for SSSE3 alone, the processor is
// asked at run time whether it has the byte shuffle.
#if defined(TINTWRIGHT_SSE2) && defined(__GNUC__) && defined(__x86_64__)
#define TINTWRIGHT_SHUFFLES_BYTES 1
#include <tmmintrin.h>
#endif

namespace tintwright {
namespace {

constexpr std::size_t kBlockSize = 16;

// One bit per byte of a block: bit k stands for byte k.
using Mask = std::uint32_t;

#ifdef TINTWRIGHT_SSE2
class Block {
 public:
  explicit Block(const char* at) : bytes_(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at))) {}
  Mask Where(char byte) const {
    return static_cast<Mask>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8(byte))));
  }
  void Store(char* at) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), bytes_); }

 private:
  __m128i bytes_;
};
#else
class Block {
 public:
  explicit Block(const char* at) { std::memcpy(bytes_, at, kBlockSize); }
  Mask Where(char byte) const {
    Mask mask = 0;
    for (std::size_t k = 0; k < kBlockSize; ++k) mask |= Mask{bytes_[k] == byte} << k;
    return mask;
  }
  void Store(char* at) const { std::memcpy(at, bytes_, kBlockSize); }

 private:
  char bytes_[kBlockSize];
};
#endif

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

namespace {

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

bool CanShuffle() {
  static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
  return has_ssse3;
}
#endif

}  // namespace

std::size_t HalveBlankRuns(std::span<char> bytes) {
  char* const data = bytes.data();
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
      block.Store(data + kept);
      kept += kBlockSize;
      continue;
    }
#ifdef TINTWRIGHT_SHUFFLES_BYTES
    if (shuffles) {
      kept += ShuffleKept(data + at, dropped, data + kept);
      continue;
    }
#endif
    // The bytes before the first dropped one go as a block, the rest one by one.
    char copy[kBlockSize];
    block.Store(copy);
    block.Store(data + kept);
    const auto first_dropped = static_cast<std::size_t>(std::countr_zero(dropped));
    kept += first_dropped;
    for (std::size_t k = first_dropped + 1; k < kBlockSize; ++k) {
      data[kept] = copy[k];
      kept += ((dropped >> k) & 1) ^ 1;
    }
  }
  for (; at < bytes.size(); ++at) {
    const bool blank = data[at] == ' ';
    const bool keep = !(blank && unpaired_blank);
    data[kept] = data[at];
    kept += keep;
    unpaired_blank = blank && keep;
  }
  return kept;
}

}  // namespace tintwright
