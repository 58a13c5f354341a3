// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tintwright {

// A path's text in a message: its bytes on POSIX, UTF-8 on Windows.
std::string PathText(const std::filesystem::path& path);

// A failure that ends the current command. Its message is shown to the user
// as it stands, so it carries the exact text of the report. A message may
// quote file bytes, NUL included: Message() has all of it, while what()
// stops at the first NUL.
//
// The paths a message quotes are kept apart as well: the rest of a message is
// in the document's code page, and the window shows each path as the file
// system names it. Parts() gives the message in order, text and paths.
class EditorError : public std::runtime_error {
 public:
  struct Part {
    std::string text;  // document code page; empty for a path
    std::filesystem::path path;
    bool is_path = false;

    static Part Text(std::string text) { return Part{std::move(text), {}, false}; }
    static Part Path(std::filesystem::path path) { return Part{{}, std::move(path), true}; }
  };

  explicit EditorError(const std::string& message) : EditorError({Part::Text(message)}) {}
  explicit EditorError(std::vector<Part> parts);

  const std::string& Message() const { return message_; }
  const std::vector<Part>& Parts() const { return parts_; }

 private:
  EditorError(std::vector<Part> parts, std::string message);

  std::vector<Part> parts_;
  std::string message_;
};

// `reason`, when given, follows the path after ": ".
EditorError CannotOpenFile(const std::filesystem::path& path, const std::string& reason = {});
EditorError CannotCreateFile(const std::filesystem::path& path, const std::string& reason = {});
EditorError StreamWriteError();
// A write that stopped short and left the file neither old nor new. The old
// bytes were kept at `recovery`, or could not be kept when it is empty.
EditorError FileNotRestored(const std::filesystem::path& path,
                            const std::filesystem::path& recovery);
EditorError TextExceedsCapacity();
EditorError ListIndexOutOfBounds(long long index);
EditorError NotAnInteger(const std::string& text);
// The text a NotAnInteger message quotes; none for any other message.
std::optional<std::string> NotAnIntegerText(const std::string& message);

}  // namespace tintwright
