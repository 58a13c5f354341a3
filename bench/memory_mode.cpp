// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory_mode.h"

#include <malloc.h>

#include <climits>

namespace tintwright::bench {

void UseMemory(Memory memory) {
  if (memory == Memory::kFresh) {
    // A fixed threshold: glibc would otherwise raise it after each free and
    // start to reuse the blocks.
    mallopt(M_MMAP_MAX, 1 << 16);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  } else {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
  }
}

const char* MemoryName(Memory memory) { return memory == Memory::kFresh ? "fresh" : "warm"; }

}  // namespace tintwright::bench
