#include "document/read_to_end.h"

namespace tintwright {

std::string ReadToEnd(std::FILE* file) {
  std::string bytes;
  char chunk[1 << 16];
  while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file)) {
    bytes.append(chunk, got);
  }
  return bytes;
}

}  // namespace tintwright
