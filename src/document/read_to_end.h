#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace tintwright {

// The bytes from the file's position to its end. `expected_size`, when the
// caller knows it, is allocated at once, so a large file takes no more room
// than its size; a file that grew meanwhile still reads whole. A read error
// stops it early; the caller tells that from std::ferror. `see_chunk`, if
// given, sees each chunk as it arrives, while it is still in the cache.
std::string ReadToEnd(std::FILE* file, std::size_t expected_size = 0,
                      const std::function<void(std::string_view)>& see_chunk = {});

}  // namespace tintwright
