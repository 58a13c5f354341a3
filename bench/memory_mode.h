// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tintwright::bench {

// Fresh: every large block comes from newly mapped pages, as in an editor
// that has just started. Warm: freed blocks are kept and handed out again,
// as in one that has loaded files before.
enum class Memory { kFresh, kWarm };

void UseMemory(Memory memory);

const char* MemoryName(Memory memory);

}  // namespace tintwright::bench
