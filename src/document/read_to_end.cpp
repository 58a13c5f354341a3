#include "document/read_to_end.h"

namespace tintwright {

std::string ReadToEnd(std::FILE* file, std::size_t expected_size) {
  std::string bytes(expected_size, '\0');
  const std::size_t got = std::fread(bytes.data(), 1, expected_size, file);
  bytes.resize(got);
  if (got < expected_size) return bytes;
  char chunk[1 << 16];
  while (const std::size_t more = std::fread(chunk, 1, sizeof chunk, file)) {
    bytes.append(chunk, more);
  }
  return bytes;
}

}  // namespace tintwright
