// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/document_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "document/bytes/byte_scan.h"
#include "document/bytes/read_to_end.h"
#include "document/editor_error.h"
#include "document/palette.h"
#include "document/system_calls.h"

namespace tintwright {
namespace {

// The file's size as the folder lists it, so the bytes can be read with one
// call; 0 when unknown (a folder, a device), and then they are read in chunks.
std::size_t ListedSize(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<std::size_t>(size);
}

ByteBuffer ReadWholeFile(const std::filesystem::path& path,
                         const std::function<void(std::string_view)>& see_chunk) {
  std::error_code error;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenSystemFile(path, "rb", error),
                                                             &std::fclose);
  if (!file) throw CannotOpenFile(path, FailureReason(error));
  const std::size_t size = ListedSize(path);
  ByteBuffer bytes;
  try {
    errno = 0;
    bytes = ReadToBuffer(file.get(), size, see_chunk);
  } catch (const std::bad_alloc&) {
    throw TextExceedsCapacity();
  } catch (const std::length_error&) {
    throw TextExceedsCapacity();
  }
  // A folder opens but cannot be read.
  if (std::ferror(file.get())) {
    throw CannotOpenFile(path, FailureReason({errno, std::generic_category()}));
  }
  return bytes;
}

}  // namespace

void LoadDocument(EditorState& state, const std::filesystem::path& path) {
  BreakCounter breaks;
  ByteBuffer bytes = ReadWholeFile(path, [&breaks](std::string_view chunk) { breaks.Add(chunk); });
  state.document = LineDocument::FromCountedFileBytes(std::move(bytes), breaks.Breaks(),
                                                      LineDocument::BlankRuns::kHalved);
  RebuildPalette(state);
  state.document.PutLine(0, HeaderLine);
}

void SaveDocument(const LineDocument& document, const std::filesystem::path& path,
                  const FileCalls& calls) {
  ReplaceFileContents(
      path, [&document](const ByteSink& sink) { return document.WriteText(sink); }, calls);
}

}  // namespace tintwright
