// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sixteen bytes at a time, for the byte kernel's own files only: what the
// scans and the blank halving build on.

#include <cstddef>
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

namespace tintwright::bytes {

inline constexpr std::size_t kBlockSize = 16;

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

#ifdef TINTWRIGHT_SHUFFLES_BYTES
// Whether this processor has the byte shuffle (SSSE3).
inline bool CanShuffle() {
  static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
  return has_ssse3;
}
#endif

}  // namespace tintwright::bytes
