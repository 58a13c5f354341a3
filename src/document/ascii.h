// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <string_view>

namespace tintwright {

// The file's words that carry meaning (numbers, section and vehicle names)
// are ASCII. These read them without the C library's locale, which could
// take a Windows-1251 letter for a digit or fold it to another letter.

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Lowers an ASCII capital and keeps every other character; for char and for
// the window's UTF-16 text alike.
template <typename Char>
constexpr Char FoldAsciiCase(Char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<Char>(c - 'A' + 'a') : c;
}

constexpr bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b,
                            [](char x, char y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}

}  // namespace tintwright
