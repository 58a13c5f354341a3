// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tintwright {

// Halves every run of blanks where the bytes lie: each pair of blanks,
// scanned left to right without rescanning, becomes one blank, so a run of k
// blanks keeps ceil(k/2). Returns how many bytes are kept. The kept bytes of
// a block that loses some move with one byte shuffle where the processor has
// one (SSSE3), else one by one.
std::size_t HalveBlankRuns(std::span<char> bytes);
// The same, reading `bytes` and writing the kept ones from `to`, which has
// room for as many as `bytes` holds and may be `bytes.data()` itself.
std::size_t HalveBlankRunsInto(std::string_view bytes, char* to);

}  // namespace tintwright
