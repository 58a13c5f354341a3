#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tintwright {

// A failure that ends the current command. Its message is shown to the user
// as it stands, so it carries the exact text of the report.
//
// Messages about a file end with its path. The path is kept apart as well:
// it is in the file system's encoding, while the rest of a message is in the
// document's code page, and the window decodes each its own way.
class EditorError : public std::runtime_error {
 public:
  explicit EditorError(const std::string& message, std::string path = {})
      : std::runtime_error(message), path_(std::move(path)) {}

  // The path the message ends with, or the empty text.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

EditorError CannotOpenFile(const std::string& path);
EditorError CannotCreateFile(const std::string& path);
EditorError StreamWriteError();
EditorError TextExceedsCapacity();
EditorError ListIndexOutOfBounds(long long index);
EditorError NotAnInteger(const std::string& text);

}  // namespace tintwright
