// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/windows1251.h"

#include <algorithm>
#include <array>

namespace tintwright {
namespace {

// Code points of the bytes 80..FF hex; 00..7F are ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  //
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  //
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  //
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  //
};

// Three bytes are the longest form needed, because the code points come from ASCII or kUpperHalf,
// which stays below 0x10000. For example, 0x0410 becomes D0 90 and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

char ByteOf(char32_t code_point) {
  if (code_point < 0x80) return static_cast<char>(code_point);
  // The position in the table gives the byte: 0x0410 is at index 64, so it becomes 0x80 + 64 = C0
  // hex. A character outside the code page becomes "?", so the conversion can lose text.
  const auto found = std::find(kUpperHalf.begin(), kUpperHalf.end(), code_point);
  if (found == kUpperHalf.end()) return '?';
  return static_cast<char>(0x80 + (found - kUpperHalf.begin()));
}

// The length of the UTF-8 sequence a lead byte opens, or 0 for a byte that
// cannot lead one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  // Leads above F4 would encode values past 0x10FFFF, the end of Unicode.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string Utf8FromWindows1251(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char byte : bytes) {
    // Where char is signed, bytes from 80 hex up are negative; without the cast they would pass
    // the ASCII test and never reach the table.
    const auto code = static_cast<unsigned char>(byte);
    AppendUtf8(utf8, code < 0x80 ? code : kUpperHalf[code - 0x80]);
  }
  return utf8;
}

std::string Windows1251FromUtf8(std::string_view utf8) {
  std::string bytes;
  // Each pass consumes at least one byte and appends exactly one, so the result never outgrows
  // this reservation.
  bytes.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = SequenceLength(lead);
    // The length is checked against the end of the text before the loop reads any continuation
    // byte.
    bool valid = length > 0 && at + length <= utf8.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
      valid = IsContinuation(static_cast<unsigned char>(utf8[at + i]));
    }
    if (!valid) {
      bytes += '?';
      // Only one byte is skipped, so decoding can pick up again at the next valid lead. A text cut
      // off after E2 82 therefore yields two question marks.
      ++at;
      continue;
    }
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // A single byte is taken whole, since 0x7F >> 1 would drop its bit 6. D0 90 gives 0x10, then
    // 0x10 << 6 | 0x10 = 0x0410.
    char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      code_point = code_point << 6 | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    }
    bytes += ByteOf(code_point);
    at += length;
  }
  return bytes;
}

}  // namespace tintwright
