// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/mnemonics.h"

#include <algorithm>
#include <vector>

namespace tintwright {
namespace {

constexpr char16_t kMark = u'&';

// Digits, Latin letters and everything from the Latin-1 letters on, where
// the letters of other scripts lie; blanks and punctuation make poor keys.
bool CanBeKey(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
         c >= u'\u00C0';
}

}  // namespace

std::optional<char16_t> MarkedLetter(std::u16string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != kMark) continue;
    if (text[i + 1] != kMark) return text[i + 1];
    ++i;  // a plain "&"
  }
  return std::nullopt;
}

std::u16string WithOwnMnemonic(std::u16string_view label, std::span<const std::u16string> others,
                               char16_t (*upper)(char16_t)) {
  std::vector<char16_t> taken;
  for (const std::u16string& other : others) {
    if (const auto letter = MarkedLetter(other)) taken.push_back(upper(*letter));
  }
  const auto is_free = [&](char16_t c) {
    return std::find(taken.begin(), taken.end(), upper(c)) == taken.end();
  };
  const std::optional<char16_t> own = MarkedLetter(label);
  if (own && is_free(*own)) return std::u16string(label);

  // The text without its mark, each plain "&" still written twice.
  std::u16string unmarked;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == kMark && i + 1 < label.size() && label[i + 1] == kMark) {
      unmarked += u"&&";
      ++i;
    } else if (label[i] != kMark) {
      unmarked += label[i];
    }
  }
  for (std::size_t i = 0; i < unmarked.size(); ++i) {
    if (unmarked[i] == kMark) {
      ++i;
      continue;
    }
    if (CanBeKey(unmarked[i]) && is_free(unmarked[i])) {
      return unmarked.substr(0, i) + kMark + unmarked.substr(i);
    }
  }
  return std::u16string(label);
}

}  // namespace tintwright
