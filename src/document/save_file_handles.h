// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include "document/file_replace.h"

// The files a save opens, closed (and, made by the save, removed) when they
// go out of scope, and the write through them that both saves share.
namespace tintwright {

// A file opened through the save's calls and closed through them when it
// goes out of scope. It never removes the file: the user's own file is held
// by one of these.
class FileHandle {
 public:
  FileHandle(std::FILE* file, const FileCalls& calls) : file_(file), calls_(calls) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }

  std::FILE* get() const { return file_; }

  // Closes the file; false when buffered bytes could not be written.
  bool Close() {
    if (file_ == nullptr) return true;
    return calls_.close(std::exchange(file_, nullptr)) == 0;
  }

 private:
  std::FILE* file_;
  const FileCalls& calls_;
};

// A file the save created itself, removed again unless it was kept.
class CreatedFile {
 public:
  CreatedFile(std::FILE* file, std::filesystem::path path, const FileCalls& calls)
      : file_(file, calls), path_(std::move(path)) {}
  CreatedFile(const CreatedFile&) = delete;
  CreatedFile& operator=(const CreatedFile&) = delete;
  ~CreatedFile() {
    file_.Close();
    if (!kept_) {
      std::error_code ignored;
      std::filesystem::remove(path_, ignored);
    }
  }

  std::FILE* get() const { return file_.get(); }
  const std::filesystem::path& path() const { return path_; }
  bool Close() { return file_.Close(); }
  void Keep() { kept_ = true; }

 private:
  FileHandle file_;
  std::filesystem::path path_;
  bool kept_ = false;
};

// Writes every byte of the source and hands them to the system; counts them
// into `written` when given. Syncing is the caller's.
inline bool WriteFlushed(std::FILE* file, const ByteSource& source, const FileCalls& calls,
                         std::size_t* written = nullptr) {
  // A long piece goes to the system in writes of this size: one write of
  // many megabytes keeps the system busy far longer than the same bytes in
  // pieces do.
  constexpr std::size_t kMostPerWrite = 256 * 1024;
  const bool all_in = source([&](std::string_view bytes) {
    if (written != nullptr) *written += bytes.size();
    for (std::size_t at = 0; at < bytes.size(); at += kMostPerWrite) {
      const std::size_t size = std::min(kMostPerWrite, bytes.size() - at);
      if (calls.write(bytes.data() + at, size, file) != size) return false;
    }
    return true;
  });
  return all_in && calls.flush(file) == 0;
}

}  // namespace tintwright
