// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/editor_error.h"

#include <string_view>
#include <utility>

namespace tintwright {
namespace {

using Part = EditorError::Part;

// "<what> <path>", and ": <reason>" when there is one.
EditorError FileFailure(const std::string& what, const std::filesystem::path& path,
                        const std::string& reason) {
  std::vector<Part> parts = {Part::Text(what + " "), Part::Path(path)};
  if (!reason.empty()) parts.push_back(Part::Text(": " + reason));
  return EditorError(std::move(parts));
}

// Path parts are spelled by PathText and text parts are copied as they stand, so on Windows the
// joined string can mix UTF-8 with the document's code page; Parts() keeps the two apart.
std::string Joined(const std::vector<Part>& parts) {
  std::string message;
  for (const Part& part : parts) message += part.is_path ? PathText(part.path) : part.text;
  return message;
}

}  // namespace

std::string PathText(const std::filesystem::path& path) {
  // u8string gives char8_t units, which std::string does not take directly, so the bytes are
  // copied over one by one.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// `parts` is copied rather than moved: the two arguments may be evaluated in either order, and a
// move could empty the vector before Joined reads it.
EditorError::EditorError(std::vector<Part> parts) : EditorError(parts, Joined(parts)) {}

// The base is initialised first and copies `message`, so moving it into message_ afterwards is
// sound.
EditorError::EditorError(std::vector<Part> parts, std::string message)
    : std::runtime_error(message), parts_(std::move(parts)), message_(std::move(message)) {}

EditorError CannotOpenFile(const std::filesystem::path& path, const std::string& reason) {
  return FileFailure("Cannot open file", path, reason);
}

EditorError CannotCreateFile(const std::filesystem::path& path, const std::string& reason) {
  return FileFailure("Cannot create file", path, reason);
}

EditorError StreamWriteError() { return EditorError("Stream write error"); }

EditorError FileNotRestored(const std::filesystem::path& path,
                            const std::filesystem::path& recovery) {
  std::vector<Part> parts = {Part::Text(StreamWriteError().Message() + ". "), Part::Path(path),
                             Part::Text(" could not be put back as it was and is damaged")};
  if (recovery.empty()) {
    parts.push_back(Part::Text("; its old contents could not be kept"));
  } else {
    parts.push_back(Part::Text("; its old contents are kept in "));
    parts.push_back(Part::Path(recovery));
  }
  return EditorError(std::move(parts));
}

EditorError TextExceedsCapacity() { return EditorError("Text exceeds memo capacity"); }

EditorError ListIndexOutOfBounds(long long index) {
  return EditorError("List index out of bounds (" + std::to_string(index) + ")");
}

namespace {
// Shared by NotAnInteger and NotAnIntegerText, so the message built and the message recognised
// cannot drift apart. It begins with the closing quote.
constexpr std::string_view kNotAnIntegerEnd = "' is not a valid integer value";
}  // namespace

EditorError NotAnInteger(const std::string& text) {
  return EditorError("'" + text + std::string(kNotAnIntegerEnd));
}

std::optional<std::string> NotAnIntegerText(const std::string& message) {
  // The size test makes the opening quote a different byte from the closing one; without it, a
  // message equal to the ending alone would pass and the length below would wrap around.
  if (message.size() <= kNotAnIntegerEnd.size() || !message.starts_with('\'') ||
      !message.ends_with(kNotAnIntegerEnd)) {
    return std::nullopt;
  }
  // For "'12x' is not a valid integer value", 34 bytes with an ending of 30, this takes 34 - 1 -
  // 30 = 3 bytes: "12x".
  return message.substr(1, message.size() - 1 - kNotAnIntegerEnd.size());
}

}  // namespace tintwright
