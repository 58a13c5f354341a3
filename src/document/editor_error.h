#pragma once

#include <stdexcept>
#include <string>

namespace tintwright {

// A failure that ends the current command. Its message is shown to the user
// as it stands, so it carries the exact text of the report.
class EditorError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

EditorError CannotOpenFile(const std::string& path);
EditorError CannotCreateFile(const std::string& path);
EditorError StreamWriteError();
EditorError TextExceedsCapacity();
EditorError ListIndexOutOfBounds(long long index);
EditorError NotAnInteger(const std::string& text);

}  // namespace tintwright
