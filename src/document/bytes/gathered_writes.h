// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace tintwright {

// Hands text to `write` in few and large pieces. Parts shorter than
// kGatheredSize are gathered and handed over together: a file with many
// edited lines, or lone CR or LF breaks, falls into short runs, and a call
// per run costs more than copying it. Longer parts go as they are, with no
// copy at all.
class GatheredWrites {
 public:
  static constexpr std::size_t kGatheredSize = 256 * 1024;

  explicit GatheredWrites(const std::function<bool(std::string_view)>& write) : write_(write) {}

  // False as soon as a write fails.
  bool Add(std::string_view part) {
    if (size_ + part.size() > kGatheredSize && !Flush()) return false;
    if (part.size() >= kGatheredSize) return write_(part);
    if (!gathered_) gathered_ = std::make_unique_for_overwrite<char[]>(kGatheredSize);
    std::memcpy(gathered_.get() + size_, part.data(), part.size());
    size_ += part.size();
    return true;
  }

  // Writes what is gathered; false when that write fails.
  bool Flush() {
    const bool written = size_ == 0 || write_(std::string_view(gathered_.get(), size_));
    size_ = 0;
    return written;
  }

 private:
  const std::function<bool(std::string_view)>& write_;
  std::unique_ptr<char[]> gathered_;  // allocated at the first short part
  std::size_t size_ = 0;
};

}  // namespace tintwright
