#include "document/byte_scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tintwright {
namespace {

using Word = std::uint64_t;
constexpr Word kOnes = 0x0101010101010101ULL;
constexpr Word kLow7 = 0x7F7F7F7F7F7F7F7FULL;

// Bit 7 of each byte of the result is set exactly where `word` holds
// `byte`; no carries cross from one byte into the next.
Word Matches(Word word, unsigned char byte) {
  const Word x = word ^ (kOnes * byte);
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

Word Load(const char* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Byte order decides which end of a word the first byte is at; on a
// big-endian machine the scans read byte by byte.
constexpr bool kWordScan = std::endian::native == std::endian::little;

}  // namespace

std::size_t FindBreakByte(std::string_view bytes) {
  std::size_t at = 0;
  if constexpr (kWordScan) {
    for (; at + sizeof(Word) <= bytes.size(); at += sizeof(Word)) {
      const Word word = Load(bytes.data() + at);
      const Word found = Matches(word, '\r') | Matches(word, '\n');
      if (found != 0) return at + std::countr_zero(found) / 8;
    }
  }
  while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n') ++at;
  return at;
}

std::size_t FindDoubleBlank(std::string_view bytes) {
  std::size_t at = 0;
  if constexpr (kWordScan) {
    bool blank_before = false;  // the last byte of the previous word
    for (; at + sizeof(Word) <= bytes.size(); at += sizeof(Word)) {
      const Word blanks = Matches(Load(bytes.data() + at), ' ');
      if (blank_before && (blanks & 0x80) != 0) return at - 1;
      const Word pairs = blanks & (blanks >> 8);
      if (pairs != 0) return at + std::countr_zero(pairs) / 8;
      blank_before = (blanks >> 63) != 0;
    }
    if (blank_before && at < bytes.size() && bytes[at] == ' ') return at - 1;
  }
  for (; at + 1 < bytes.size(); ++at) {
    if (bytes[at] == ' ' && bytes[at + 1] == ' ') return at;
  }
  return bytes.size();
}

}  // namespace tintwright
