// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tintwright::bench {

// A text in a buffer of its own, with no bytes written that it does not use.
struct Text {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
};

// The least a load can do: read the file with one call, find every break
// and copy the lines into one buffer with CR LF breaks. The breaks are found
// with memchr, one search per break byte.
Text ReadWithCrLfBreaksByMemchr(const std::string& path);

// The same, with the breaks found by the core's own scan, sixteen bytes at a
// time: on short lines it can beat memchr's set-up cost.
Text ReadWithCrLfBreaksByCoreScan(const std::string& path);

// The least a save can do that survives a power cut: write the bytes to a
// new file in the same folder, fsync it, rename it over the old file and
// fsync the folder. The bytes go in writes of at most `piece_size`: one
// write of a whole large file can cost the kernel more than several smaller
// ones, so the limit is the faster of the two.
void ReplaceAtomically(const std::string& path, std::string_view bytes, std::size_t piece_size);

}  // namespace tintwright::bench
