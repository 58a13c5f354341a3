#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tintwright {

// A failure that ends the current command. Its message is shown to the user
// as it stands, so it carries the exact text of the report. A message may
// quote file bytes, NUL included: Message() has all of it, while what()
// stops at the first NUL.
//
// Messages about a file end with its path. The path is kept apart as well:
// it is in the file system's encoding, while the rest of a message is in the
// document's code page, and the window decodes each its own way.
class EditorError : public std::runtime_error {
 public:
  explicit EditorError(const std::string& message, std::string path = {})
      : std::runtime_error(message), message_(message), path_(std::move(path)) {}

  const std::string& Message() const { return message_; }

  // The path the message ends with, or the empty text.
  const std::string& Path() const { return path_; }

 private:
  std::string message_;
  std::string path_;
};

EditorError CannotOpenFile(const std::string& path);
EditorError CannotCreateFile(const std::string& path);
EditorError StreamWriteError();
// A write that stopped short and left the file neither old nor new. The old
// bytes were kept at `recovery`, or could not be kept when it is empty.
EditorError FileNotRestored(const std::string& path, const std::string& recovery);
EditorError TextExceedsCapacity();
EditorError ListIndexOutOfBounds(long long index);
EditorError NotAnInteger(const std::string& text);

}  // namespace tintwright
