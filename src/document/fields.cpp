// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/fields.h"

#include <algorithm>

#include "document/editor_error.h"

namespace tintwright {

std::string TrimField(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return std::string(text);
}

int CountChar(std::string_view text, char c) {
  return static_cast<int>(std::count(text.begin(), text.end(), c));
}

LineFields::LineFields(std::string_view text) {
  for (;;) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
      // Only an empty piece after the last comma is dropped; "a,,b" keeps its empty middle field.
      if (!text.empty()) fields_.push_back(text);
      return;
    }
    fields_.push_back(text.substr(0, comma));
    ++comma_count_;
    text.remove_prefix(comma + 1);
  }
}

std::string LineFields::Field(int k) const {
  // A negative k must skip this test, since as size_t it would exceed any comma count.
  if (k >= 0 && static_cast<std::size_t>(k) >= comma_count_) return " ";
  // Widened before adding, so the largest int does not overflow.
  const long long wanted = static_cast<long long>(k) + 1;
  if (wanted >= 0 && static_cast<std::size_t>(wanted) < fields_.size()) {
    return TrimField(fields_[wanted]);
  }
  // Reached for k below -1, or for "a,b," with k = 1: two commas let it through, but field 2 was
  // not stored.
  throw ListIndexOutOfBounds(wanted);
}

}  // namespace tintwright
