// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>
#include <string>

namespace tintwright {

// Twelve random hex digits: the part of a temporary file's name that keeps
// it apart from its neighbours.
inline std::string RandomTag() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device seed;
  unsigned long long tag = seed() | static_cast<unsigned long long>(seed()) << 32;
  std::string text;
  for (int i = 0; i < 12; ++i, tag >>= 4) text += kHex[tag & 0xF];
  return text;
}

}  // namespace tintwright
