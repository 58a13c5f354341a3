// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/bytes/read_to_end.h"

#include <algorithm>

namespace tintwright {
namespace {

// Small enough that a part just read is still in the cache when `see_part`
// looks at it, large enough that a read costs little beside its bytes.
constexpr std::size_t kPartSize = 1 << 16;

}  // namespace

std::string ReadToEnd(std::FILE* file) { return std::string(ReadToBuffer(file, 0, {}).view()); }

ByteBuffer ReadToBuffer(std::FILE* file, std::size_t expected_size,
                        const std::function<void(std::string_view)>& see_part) {
  ByteBuffer bytes(expected_size);
  // Where bytes past the expected size land first: the buffer grows only
  // once the file is known to hold more, so a file of the listed size is
  // never given twice its room.
  char overflow[kPartSize];
  for (;;) {
    const std::span<char> room = bytes.Room();
    char* const to = room.empty() ? overflow : room.data();
    const std::size_t got =
        std::fread(to, 1, room.empty() ? kPartSize : std::min(room.size(), kPartSize), file);
    if (got == 0) return bytes;
    if (see_part) see_part(std::string_view(to, got));
    if (room.empty()) {
      // Doubling keeps a file of unknown size to a few copies in all.
      bytes.Reserve(std::max(bytes.capacity() * 2, bytes.size() + got));
      bytes.Append(std::string_view(overflow, got));
    } else {
      bytes.Grow(got);
    }
  }
}

}  // namespace tintwright
