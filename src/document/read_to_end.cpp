#include "document/read_to_end.h"

namespace tintwright {

// Read through a chunk that stays in the cache rather than straight into the
// result: that would have to be zero-filled first, one more pass over it.
std::string ReadToEnd(std::FILE* file, std::size_t expected_size,
                      const std::function<void(std::string_view)>& see_chunk) {
  std::string bytes;
  bytes.reserve(expected_size);
  char chunk[1 << 16];
  while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file)) {
    if (see_chunk) see_chunk(std::string_view(chunk, got));
    bytes.append(chunk, got);
  }
  return bytes;
}

}  // namespace tintwright
