// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tintwright {

// The bytes a field is trimmed of: code 32 or below (blanks, tabs, control
// characters).
inline bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Removes every byte IsTrimmed takes from both ends.
std::string TrimField(std::string_view text);

int CountChar(std::string_view text, char c);

// A line split at its commas once, so that reading many of its fields costs
// one pass over the line rather than one per field. The line must outlive it.
class LineFields {
 public:
  explicit LineFields(std::string_view text);

  // Field k + 1, trimmed of every byte <= 32 at both ends; so k = -1 is the
  // first field. Only when k is below the number of commas is the field
  // looked up at all; otherwise the result is " ". An empty last field does
  // not count as a field ("a,b," has two), and a missing field throws
  // ListIndexOutOfBounds(k + 1).
  std::string Field(int k) const;

  std::size_t CommaCount() const { return comma_count_; }

 private:
  std::vector<std::string_view> fields_;
  std::size_t comma_count_ = 0;
};

}  // namespace tintwright
