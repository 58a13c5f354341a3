#include "document/line_document.h"

#include <limits>
#include <new>
#include <stdexcept>

#include "document/editor_error.h"

namespace tintwright {
namespace {

constexpr std::string_view kBreak = "\r\n";

std::vector<std::string> SplitAtBreaks(std::string_view text) {
  std::vector<std::string> pieces;
  for (;;) {
    const auto at = text.find(kBreak);
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + kBreak.size());
  }
}

// Line indices are 32-bit, so a text with more pieces cannot be addressed.
void CheckAddressable(std::size_t piece_count) {
  if (piece_count > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw TextExceedsCapacity();
  }
}

}  // namespace

LineDocument::LineDocument() : pieces_(1) {}

LineDocument LineDocument::FromText(std::string_view text) {
  LineDocument document;
  document.pieces_ = SplitAtBreaks(text);
  CheckAddressable(document.pieces_.size());
  return document;
}

LineDocument LineDocument::FromFileBytes(std::string_view bytes) {
  LineDocument document;
  try {
    std::vector<std::string> pieces;
    std::size_t piece_start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c != '\r' && c != '\n') continue;
      pieces.emplace_back(bytes.substr(piece_start, i - piece_start));
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      piece_start = i + 1;
    }
    pieces.emplace_back(bytes.substr(piece_start));
    CheckAddressable(pieces.size());
    document.pieces_ = std::move(pieces);
  } catch (const std::bad_alloc&) {
    throw TextExceedsCapacity();
  } catch (const std::length_error&) {
    throw TextExceedsCapacity();
  }
  return document;
}

std::string LineDocument::Text() const {
  std::size_t size = (pieces_.size() - 1) * kBreak.size();
  for (const auto& piece : pieces_) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (i > 0) text += kBreak;
    text += pieces_[i];
  }
  return text;
}

int LineDocument::LineCount() const {
  return pieces_.back().empty() ? LastPiece() : LastPiece() + 1;
}

const std::string& LineDocument::GetLine(int index) const {
  static const std::string kNoLine;
  if (index < 0 || index > LastPiece()) return kNoLine;
  return pieces_[index];
}

void LineDocument::PutLine(int index, std::string_view text) {
  if (index < 0 || index > LastPiece()) return;
  if (text.find(kBreak) == std::string_view::npos) {
    pieces_[index] = text;
    return;
  }
  auto parts = SplitAtBreaks(text);
  CheckAddressable(pieces_.size() + parts.size() - 1);
  pieces_[index] = std::move(parts.front());
  pieces_.insert(pieces_.begin() + index + 1, std::make_move_iterator(parts.begin() + 1),
                 std::make_move_iterator(parts.end()));
}

bool LineDocument::InsertLine(int index, std::string_view text) {
  const bool appends_after_last = index == LastPiece() + 1 && !pieces_.back().empty();
  if (index < 0 || (index > LastPiece() && !appends_after_last)) return false;
  auto parts = SplitAtBreaks(text);
  CheckAddressable(pieces_.size() + parts.size());
  pieces_.insert(pieces_.begin() + index, std::make_move_iterator(parts.begin()),
                 std::make_move_iterator(parts.end()));
  return true;
}

void LineDocument::DeleteLine(int index) {
  if (index < 0 || index > LastPiece()) return;
  if (index == LastPiece()) {
    pieces_.back().clear();
  } else {
    pieces_.erase(pieces_.begin() + index);
  }
}

}  // namespace tintwright
