// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

#include "document/system_calls.h"

namespace tintwright {

// The file calls a save makes. The defaults are the system's; tests swap in
// versions that fail at a chosen point. `open` and `rename` report why they
// failed through `error`; `close` must release the file whatever it returns,
// as std::fclose does.
struct FileCalls {
  std::function<std::FILE*(const std::filesystem::path& path, const char* mode,
                           std::error_code& error)>
      open = &OpenSystemFile;
  std::function<std::size_t(const char* data, std::size_t size, std::FILE* file)> write =
      [](const char* data, std::size_t size, std::FILE* file) {
        return std::fwrite(data, 1, size, file);
      };
  std::function<int(std::FILE* file)> flush = [](std::FILE* file) { return std::fflush(file); };
  std::function<bool(std::FILE* file)> sync = [](std::FILE* file) { return SyncToDisk(file); };
  std::function<int(std::FILE* file)> close = [](std::FILE* file) { return std::fclose(file); };
  std::function<void(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& error)>
      rename = &MoveOver;
  // Runs after the rename, on the folder the file was renamed in.
  std::function<void(const std::filesystem::path& folder)> sync_folder = &SyncFolder;
  // Where the old bytes go when a file rewritten in place cannot be put back.
  std::function<std::filesystem::path()> recovery_folder = [] {
    std::error_code error;
    return std::filesystem::temp_directory_path(error);
  };
};

// Takes the bytes of a file piece by piece; false once a piece did not get in.
using ByteSink = std::function<bool(std::string_view bytes)>;

// Hands a file's bytes to the sink in order and stops at the first piece the
// sink refuses; true when every piece got in. A save writes each piece with
// a system call of its own, so a source gathers short pieces first.
using ByteSource = std::function<bool(const ByteSink& sink)>;

// Gives the file at `path` exactly the source's bytes without ever leaving it
// half written: the bytes go to a new file in the same folder, reach the
// disk, and only then is the new file renamed over the old one, whose
// permissions it takes. On failure the old file is as it was and the new one
// is gone. A link is followed (a chain of links that loops is refused), and
// an existing file that refuses writes is not replaced.
//
// Some folders (shared game folders, some network drives) refuse new files
// for want of permission while their files stay writable; there, and only
// there, the file is rewritten in place (look in in_place_rewrite.h).
//
// Throws CannotCreateFile when no file can be made or replaced, with the
// system's reason, and StreamWriteError when a write stops short.
void ReplaceFileContents(const std::filesystem::path& path, const ByteSource& source,
                         const FileCalls& calls = {});

}  // namespace tintwright
