#include "baselines.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace tintwright::bench {

std::string ReadWithCrLfBreaks(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  const auto size = std::filesystem::file_size(path);
  std::string text;
  text.reserve(size + size / 16);
  static char chunk[1 << 20];
  bool after_cr = false;
  while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file)) {
    const char* at = chunk;
    const char* const end = chunk + got;
    while (at < end) {
      const char* run = at;
      while (at < end && *at != '\r' && *at != '\n') ++at;
      if (at != run) {
        text.append(run, at);
        after_cr = false;
      }
      if (at == end) break;
      // The LF of a CR LF pair adds no second break.
      if (*at == '\r' || !after_cr) text += "\r\n";
      after_cr = *at == '\r';
      ++at;
    }
  }
  std::fclose(file);
  return text;
}

void WriteAndSync(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot create " + path);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

}  // namespace tintwright::bench
