// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/in_place_rewrite.h"

#include <cerrno>
#include <string_view>
#include <system_error>

#include "document/bytes/read_to_end.h"
#include "document/editor_error.h"
#include "document/random_tag.h"
#include "document/save_file_handles.h"

namespace tintwright {
namespace fs = std::filesystem;
namespace {

ByteSource BytesOf(std::string_view bytes) {
  return [bytes](const ByteSink& sink) { return sink(bytes); };
}

// Writes over the file from its start and cuts it to the new length.
bool Overwrite(std::FILE* file, const fs::path& target, const ByteSource& source,
               const FileCalls& calls) {
  std::rewind(file);
  std::size_t written = 0;
  if (!WriteFlushed(file, source, calls, &written)) return false;
  std::error_code error;
  fs::resize_file(target, written, error);
  return !error && calls.sync(file);
}

// The old bytes in a new file of the recovery folder, or the empty path when
// they could not all be put there.
fs::path KeepRecoveryCopy(const fs::path& target, std::string_view old_bytes,
                          const FileCalls& calls) {
  const fs::path folder = calls.recovery_folder();
  if (folder.empty()) return {};
  fs::path copy = folder / target.filename();
  copy += ".recovered-" + RandomTag();
  std::error_code ignored;
  std::FILE* opened = calls.open(copy, "wbx", ignored);
  if (opened == nullptr) return {};
  CreatedFile file(opened, copy, calls);
  if (!WriteFlushed(file.get(), BytesOf(old_bytes), calls) || !calls.sync(file.get()) ||
      !file.Close()) {
    return {};
  }
  file.Keep();
  return copy;
}

}  // namespace

void RewriteInPlace(const fs::path& path, const fs::path& target, const ByteSource& source,
                    const FileCalls& calls) {
  // "r+b" opens an existing, writable file without truncating it.
  std::error_code error;
  std::FILE* opened = calls.open(target, "r+b", error);
  if (opened == nullptr) throw CannotCreateFile(path, FailureReason(error));
  FileHandle file(opened, calls);
  errno = 0;
  const std::string old_bytes = ReadToEnd(file.get());
  if (std::ferror(file.get())) {
    throw CannotCreateFile(path, FailureReason({errno, std::generic_category()}));
  }
  if (Overwrite(file.get(), target, source, calls)) {
    if (!file.Close()) throw StreamWriteError();
    return;
  }
  if (Overwrite(file.get(), target, BytesOf(old_bytes), calls) && file.Close()) {
    throw StreamWriteError();
  }
  throw FileNotRestored(path, KeepRecoveryCopy(target, old_bytes, calls));
}

}  // namespace tintwright
