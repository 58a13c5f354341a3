// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "document/bytes/byte_buffer.h"

namespace tintwright {

// The bytes from the file's position to its end. A read error stops it
// early; the caller tells that from std::ferror.
std::string ReadToEnd(std::FILE* file);

// The same, read straight into a buffer of `expected_size` bytes, the size
// the caller was told, so a large file takes no more room than its size; a
// file that grew meanwhile still reads whole. `see_part` sees each part as
// it arrives, while it is still in the cache.
ByteBuffer ReadToBuffer(std::FILE* file, std::size_t expected_size,
                        const std::function<void(std::string_view)>& see_part);

}  // namespace tintwright
