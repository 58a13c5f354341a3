// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tintwright {

// Reads the choices of one fuzz run from its input bytes; once they run out
// every choice reads as zero, so each input is a complete run.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  bool Empty() const { return rest_.empty(); }

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  // Any int, the extremes included.
  int Int() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    return static_cast<int>(value);
  }

  // Mostly small numbers around `centre`, now and then any int at all.
  int Index(int centre, int spread) {
    const std::uint8_t kind = Byte();
    if (kind == 0xFF) return Int();
    return centre - spread + kind % (2 * spread + 1);
  }

  // Up to `longest` bytes, the length chosen by the input.
  std::string Text(std::size_t longest) {
    const std::size_t length = std::min<std::size_t>(Byte() % (longest + 1), rest_.size());
    std::string text(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return text;
  }

  std::string Rest() {
    std::string text(rest_);
    rest_ = {};
    return text;
  }

 private:
  std::string_view rest_;
};

// Ends the run as a finding: libFuzzer keeps the input that led here.
[[noreturn]] inline void FuzzFinding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

inline void FuzzCheck(bool holds, const char* what) {
  if (!holds) FuzzFinding(what);
}

}  // namespace tintwright
