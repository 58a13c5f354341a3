// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "baselines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "document/bytes/byte_scan.h"

namespace tintwright::bench {
namespace {

// Gives the benchmarks bare load and save costs to compare the core against. Both loads read the
// whole file into one buffer, then copy its lines with CR LF breaks into a second one of twice the
// size; they differ in how they find the breaks, one through a callback into a shared copy loop,
// the other through FileLines. The save writes a sibling file and renames it over the target.
// Descriptor closes its file at the end of its scope, also when a step throws std::runtime_error.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : fd_(open(path.c_str(), flags, 0644)) {
    if (fd_ < 0) throw std::runtime_error("cannot open " + path);
  }
  ~Descriptor() { close(fd_); }
  // A copy would hold the same number, and the second destructor would close it again.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

Text ReadWhole(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  struct stat status {};
  if (fstat(file.get(), &status) != 0) throw std::runtime_error("cannot stat " + path);
  Text text{std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(status.st_size)),
            static_cast<std::size_t>(status.st_size)};
  // A read may give fewer bytes than asked, so the loop goes on from `got`. An empty file skips
  // it; a file that shrank since fstat reads as 0 bytes and throws.
  for (std::size_t got = 0; got < text.size;) {
    const ssize_t read_now = read(file.get(), text.bytes.get() + got, text.size - got);
    if (read_now <= 0) throw std::runtime_error("cannot read " + path);
    got += static_cast<std::size_t>(read_now);
  }
  return text;
}

// Copies the lines of `in` into a new buffer with CR LF breaks; `find_break`
// gives the first break byte at or after a position, or the end.
template <typename FindBreak>
Text WithCrLfBreaks(const Text& in, FindBreak find_break) {
  // Every byte a lone break is the most a text can grow; pages never written
  // to are never mapped.
  Text out{std::make_unique_for_overwrite<char[]>(in.size * 2), 0};
  const char* const bytes = in.bytes.get();
  char* to = out.bytes.get();
  std::size_t at = 0;
  while (at < in.size) {
    const std::size_t found = find_break(at);
    std::memcpy(to, bytes + at, found - at);
    to += found - at;
    // The last line has no break of its own, so none is added.
    if (found == in.size) break;
    *to++ = '\r';
    *to++ = '\n';
    // In "a\r\nb" the break is found at 1 and the next line starts at 3. The bounds test keeps a
    // CR in the last byte from reading past the buffer.
    at = found + (bytes[found] == '\r' && found + 1 < in.size && bytes[found + 1] == '\n' ? 2 : 1);
  }
  out.size = static_cast<std::size_t>(to - out.bytes.get());
  return out;
}

}  // namespace

Text ReadWithCrLfBreaksByMemchr(const std::string& path) {
  const Text in = ReadWhole(path);
  const char* const bytes = in.bytes.get();
  const auto next = [&](std::size_t from, char byte) {
    const void* found = std::memchr(bytes + from, byte, in.size - from);
    // With no such byte left the result is the end, which is never below `at`, so that byte is not
    // searched for again.
    return found == nullptr ? in.size
                            : static_cast<std::size_t>(static_cast<const char*>(found) - bytes);
  };
  // The next CR and the next LF, each searched again only once passed.
  std::size_t next_cr = next(0, '\r');
  std::size_t next_lf = next(0, '\n');
  return WithCrLfBreaks(in, [&](std::size_t at) {
    // In "a\r\nb\nc" the first break moves `at` to 3, past the CR at 1 and the LF at 2; the new
    // searches give 6, the end, and 4.
    if (next_cr < at) next_cr = next(at, '\r');
    if (next_lf < at) next_lf = next(at, '\n');
    return std::min(next_cr, next_lf);
  });
}

Text ReadWithCrLfBreaksByCoreScan(const std::string& path) {
  const Text in = ReadWhole(path);
  Text out{std::make_unique_for_overwrite<char[]>(in.size * 2), 0};
  char* to = out.bytes.get();
  FileLines scan(std::string_view(in.bytes.get(), in.size));
  FileLines::Line piece{};
  for (bool first = true; scan.Next(piece); first = false) {
    // The break goes before each piece but the first, so the last piece gets none after it.
    if (!first) {
      *to++ = '\r';
      *to++ = '\n';
    }
    std::memcpy(to, in.bytes.get() + piece.begin, piece.end - piece.begin);
    to += piece.end - piece.begin;
  }
  out.size = static_cast<std::size_t>(to - out.bytes.get());
  return out;
}

void ReplaceAtomically(const std::string& path, std::string_view bytes, std::size_t piece_size) {
  const std::filesystem::path target(path);
  const std::string sibling =
      (target.parent_path() / ("." + target.filename().string() + ".new")).string();
  {
    // O_EXCL makes this throw when the sibling already exists, instead of writing over it.
    const Descriptor file(sibling, O_WRONLY | O_CREAT | O_EXCL);
    // A write may take fewer bytes than offered. With pieces of 256 KB, 600 KB go out as 256, 256
    // and 88. `piece_size` must be above 0, or the first write of 0 bytes throws.
    for (std::size_t written = 0; written < bytes.size();) {
      const ssize_t now =
          write(file.get(), bytes.data() + written, std::min(piece_size, bytes.size() - written));
      if (now <= 0) throw std::runtime_error("cannot write " + sibling);
      written += static_cast<std::size_t>(now);
    }
    // The bytes must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    if (fsync(file.get()) != 0) throw std::runtime_error("cannot sync " + sibling);
  }
  if (std::rename(sibling.c_str(), path.c_str()) != 0)
    throw std::runtime_error("cannot rename to " + path);
  // The rename changes the folder, not the file, so the folder needs an fsync of its own.
  const Descriptor folder(target.parent_path().string(), O_RDONLY | O_DIRECTORY);
  if (fsync(folder.get()) != 0) throw std::runtime_error("cannot sync the folder of " + path);
}

}  // namespace tintwright::bench
