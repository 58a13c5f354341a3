#include "document/editor_error.h"

namespace tintwright {

EditorError CannotOpenFile(const std::string& path) {
  return EditorError("Cannot open file " + path, path);
}

EditorError CannotCreateFile(const std::string& path) {
  return EditorError("Cannot create file " + path, path);
}

EditorError StreamWriteError() { return EditorError("Stream write error"); }

EditorError FileNotRestored(const std::string& path, const std::string& recovery) {
  const std::string damaged = StreamWriteError().Message() + ". " + path +
                              " could not be put back as it was and is damaged";
  if (recovery.empty()) return EditorError(damaged + "; its old contents could not be kept");
  return EditorError(damaged + "; its old contents are kept in " + recovery);
}

EditorError TextExceedsCapacity() { return EditorError("Text exceeds memo capacity"); }

EditorError ListIndexOutOfBounds(long long index) {
  return EditorError("List index out of bounds (" + std::to_string(index) + ")");
}

EditorError NotAnInteger(const std::string& text) {
  return EditorError("'" + text + "' is not a valid integer value");
}

}  // namespace tintwright
