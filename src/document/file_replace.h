#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace tintwright {

// The two file calls a save makes. The defaults are std::fopen and
// std::fwrite; tests swap in versions that fail at a chosen point.
struct FileCalls {
  std::function<std::FILE*(const std::string& path, const char* mode)> open =
      [](const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); };
  std::function<std::size_t(const char* data, std::size_t size, std::FILE* file)> write =
      [](const char* data, std::size_t size, std::FILE* file) {
        return std::fwrite(data, 1, size, file);
      };
};

// Gives the file at `path` exactly `bytes` without ever leaving it half
// written: the bytes go to a new file in the same folder, reach the disk, and
// only then is the new file renamed over the old one, whose permissions it
// takes. On failure the old file is as it was and the new one is gone. A
// link is followed, and an existing file that refuses writes is not replaced.
//
// Some folders (shared game folders, some network drives) refuse new files
// while their files stay writable; there the file is rewritten in place, and
// the old bytes are written back if the new ones do not all get in. That
// path cannot protect the file from a power cut mid-write.
//
// Throws CannotCreateFile when no file can be made or replaced, and
// StreamWriteError when a write stops short.
void ReplaceFileContents(const std::string& path, std::string_view bytes,
                         const FileCalls& calls = {});

}  // namespace tintwright
