// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/editor_error.h"

#include <utility>

namespace tintwright {
namespace {

using Piece = EditorError::Piece;

// "<what> <path>", and ": <reason>" when there is one.
EditorError FileFailure(const std::string& what, const std::filesystem::path& path,
                        const std::string& reason) {
  std::vector<Piece> pieces = {Piece::Text(what + " "), Piece::Path(path)};
  if (!reason.empty()) pieces.push_back(Piece::Text(": " + reason));
  return EditorError(std::move(pieces));
}

std::string Joined(const std::vector<Piece>& pieces) {
  std::string message;
  for (const Piece& piece : pieces) message += piece.is_path ? PathText(piece.path) : piece.text;
  return message;
}

}  // namespace

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

EditorError::EditorError(std::vector<Piece> pieces) : EditorError(pieces, Joined(pieces)) {}

EditorError::EditorError(std::vector<Piece> pieces, std::string message)
    : std::runtime_error(message), pieces_(std::move(pieces)), message_(std::move(message)) {}

EditorError CannotOpenFile(const std::filesystem::path& path, const std::string& reason) {
  return FileFailure("Cannot open file", path, reason);
}

EditorError CannotCreateFile(const std::filesystem::path& path, const std::string& reason) {
  return FileFailure("Cannot create file", path, reason);
}

EditorError StreamWriteError() { return EditorError("Stream write error"); }

EditorError FileNotRestored(const std::filesystem::path& path,
                            const std::filesystem::path& recovery) {
  std::vector<Piece> pieces = {Piece::Text(StreamWriteError().Message() + ". "), Piece::Path(path),
                               Piece::Text(" could not be put back as it was and is damaged")};
  if (recovery.empty()) {
    pieces.push_back(Piece::Text("; its old contents could not be kept"));
  } else {
    pieces.push_back(Piece::Text("; its old contents are kept in "));
    pieces.push_back(Piece::Path(recovery));
  }
  return EditorError(std::move(pieces));
}

EditorError TextExceedsCapacity() { return EditorError("Text exceeds memo capacity"); }

EditorError ListIndexOutOfBounds(long long index) {
  return EditorError("List index out of bounds (" + std::to_string(index) + ")");
}

EditorError NotAnInteger(const std::string& text) {
  return EditorError("'" + text + "' is not a valid integer value");
}

}  // namespace tintwright
