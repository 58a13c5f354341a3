// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/line_document.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>

#include "document/bytes/blank_halving.h"
#include "document/bytes/byte_scan.h"
#include "document/bytes/gathered_writes.h"
#include "document/bytes/packed_lines.h"
#include "document/editor_error.h"

namespace tintwright {
namespace {

constexpr std::string_view kBreak = "\r\n";

std::vector<std::string> SplitAtBreaks(std::string_view text) {
  std::vector<std::string> parts;
  for (;;) {
    const auto at = text.find(kBreak);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + kBreak.size());
  }
}

// Line indices are 32-bit, so a text with more pieces cannot be addressed.
void CheckAddressable(std::size_t piece_count) {
  if (piece_count > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw TextExceedsCapacity();
  }
}

// The buffer is addressed with 32-bit offsets, which keeps a piece to 8 bytes.
void CheckBufferSize(std::size_t size) {
  if (size >= std::numeric_limits<std::uint32_t>::max()) throw TextExceedsCapacity();
}

}  // namespace

LineDocument::LineDocument() : pieces_(1) {}

LineDocument LineDocument::FromText(std::string_view text) {
  LineDocument document;
  CheckBufferSize(text.size());
  document.buffer_ = ByteBuffer::Of(text);
  document.pieces_.clear();
  std::size_t begin = 0;
  for (;;) {
    const auto at = text.find(kBreak, begin);
    const std::size_t end = at == std::string_view::npos ? text.size() : at;
    document.pieces_.push_back(SpanPiece(begin, end));
    if (at == std::string_view::npos) break;
    begin = at + kBreak.size();
  }
  CheckAddressable(document.pieces_.size());
  return document;
}

LineDocument LineDocument::FromFileBytes(std::string_view bytes, BlankRuns blank_runs) {
  return FromCountedFileBytes(ByteBuffer::Of(bytes), CountBreaks(bytes), blank_runs);
}

LineDocument LineDocument::FromCountedFileBytes(ByteBuffer bytes, std::size_t breaks,
                                                BlankRuns blank_runs) {
  LineDocument document;
  try {
    CheckBufferSize(bytes.size());
    // Counted first so the piece list is allocated once, at its final size.
    const std::size_t piece_count = breaks + 1;
    CheckAddressable(piece_count);
    std::vector<Piece> pieces;
    pieces.reserve(piece_count);
    PackLines(std::span<char>(bytes.data(), bytes.size()), blank_runs == BlankRuns::kHalved,
              [&](std::size_t begin, std::size_t end) { pieces.push_back(SpanPiece(begin, end)); });
    document.pieces_ = std::move(pieces);
    document.buffer_ = std::move(bytes);
  } catch (const std::bad_alloc&) {
    throw TextExceedsCapacity();
  } catch (const std::length_error&) {
    throw TextExceedsCapacity();
  }
  return document;
}

template <typename Visit>
bool LineDocument::ForEachPart(Visit visit) const {
  // A run is a stretch of buffer_ that already reads as the text: unedited
  // pieces with a CR LF between each.
  const char* const buffer = buffer_.data();
  bool in_run = false;
  std::size_t run_begin = 0;
  std::size_t run_end = 0;
  const auto end_run = [&] {
    const bool was_in_run = std::exchange(in_run, false);
    return !was_in_run || run_begin == run_end ||
           visit(std::string_view(buffer + run_begin, run_end - run_begin));
  };
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& piece = pieces_[i];
    // Two bytes between buffer pieces are a CR LF as loaded; only a line
    // shortened or removed since can have left other bytes there, and then
    // they are read (they lie inside the buffer, before the piece). Not
    // reading them otherwise spares a save a pass over the whole buffer.
    if (in_run && InBuffer(piece) && run_end + kBreak.size() == piece.begin &&
        (!gaps_edited_ || (buffer[run_end] == '\r' && buffer[run_end + 1] == '\n'))) {
      run_end = piece.begin + piece.size;
      continue;
    }
    if (!end_run()) return false;
    if (i > 0 && !visit(kBreak)) return false;
    if (InBuffer(piece)) {
      in_run = true;
      run_begin = piece.begin;
      run_end = piece.begin + piece.size;
    } else {
      const std::string_view text = LineView(static_cast<int>(i));
      if (!text.empty() && !visit(text)) return false;
    }
  }
  return end_run();
}

bool LineDocument::WriteText(const std::function<bool(std::string_view)>& write) const {
  GatheredWrites writes(write);
  return ForEachPart([&](std::string_view part) { return writes.Add(part); }) && writes.Flush();
}

std::string LineDocument::Text() const {
  std::size_t size = (pieces_.size() - 1) * kBreak.size();
  for (int i = 0; i <= LastPiece(); ++i) size += LineView(i).size();
  std::string text;
  text.reserve(size);
  ForEachPart([&](std::string_view part) {
    text += part;
    return true;
  });
  return text;
}

int LineDocument::LineCount() const {
  return LineView(LastPiece()).empty() ? LastPiece() : LastPiece() + 1;
}

std::string_view LineDocument::LineView(int index) const {
  if (!IsPiece(index)) return {};
  const Piece& piece = pieces_[index];
  if (piece.owned()) return owned_[piece.begin];
  return std::string_view(SpanBytes(piece), piece.size);
}

const char* LineDocument::SpanBytes(const Piece& piece) const {
  if (piece.begin < HalvedBase()) return buffer_.data() + piece.begin;
  return halved_texts_.data() + (piece.begin - HalvedBase());
}

std::vector<int> LineDocument::LinesMatching(int first, std::size_t match_size,
                                             std::size_t (*find)(std::string_view)) const {
  const std::string_view buffer = buffer_.view();
  const auto end_of = [&](int i) -> std::size_t { return pieces_[i].begin + pieces_[i].size; };
  // Only break bytes stand between the two pieces, no bytes a shortened
  // line left behind.
  const auto adjacent = [&](int i) {
    const std::size_t gap_begin = end_of(i);
    const std::size_t gap = pieces_[i + 1].begin - gap_begin;  // wraps when out of order
    if (gap == 1) return buffer[gap_begin] == '\r' || buffer[gap_begin] == '\n';
    return gap == 2 && buffer.substr(gap_begin, gap) == kBreak;
  };
  std::vector<int> matching;
  for (int i = std::max(first, 0); i <= LastPiece();) {
    if (!InBuffer(pieces_[i])) {
      const std::string_view line = LineView(i);
      if (find(line) < line.size()) matching.push_back(i);
      ++i;
      continue;
    }
    int last = i;
    while (last < LastPiece() && InBuffer(pieces_[last + 1]) && adjacent(last)) ++last;
    const std::size_t stretch_end = end_of(last);
    std::size_t at = pieces_[i].begin;
    for (int line = i; line <= last;) {
      const std::size_t match = at + find(buffer.substr(at, stretch_end - at));
      if (match >= stretch_end) break;
      while (end_of(line) < match + match_size) ++line;
      if (match >= pieces_[line].begin) {
        matching.push_back(line);
        if (line == last) break;
        at = pieces_[++line].begin;
      } else {
        at = match + 1;  // in the breaks between two lines
      }
    }
    i = last + 1;
  }
  return matching;
}

LineDocument::Piece LineDocument::OwnedPiece(std::string text) {
  if (free_owned_.empty()) {
    owned_.push_back(std::move(text));
    return {static_cast<std::uint32_t>(owned_.size() - 1), Piece::kOwned};
  }
  const std::uint32_t slot = free_owned_.back();
  free_owned_.pop_back();
  owned_[slot] = std::move(text);
  return {slot, Piece::kOwned};
}

void LineDocument::Release(const Piece& piece) {
  if (!piece.owned()) return;
  std::string().swap(owned_[piece.begin]);
  free_owned_.push_back(piece.begin);
}

void LineDocument::InsertPieces(int index, std::vector<std::string> parts) {
  CheckAddressable(pieces_.size() + parts.size());
  std::vector<Piece> inserted;
  inserted.reserve(parts.size());
  for (std::string& part : parts) inserted.push_back(OwnedPiece(std::move(part)));
  if (watcher_.changes != nullptr) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      watcher_.changes->InsertingPiece(index + static_cast<int>(i));
    }
  }
  pieces_.insert(pieces_.begin() + index, inserted.begin(), inserted.end());
}

void LineDocument::PutLine(int index, std::string_view text) {
  if (!IsPiece(index)) return;
  // Split (and so copy) first: the text may be a view of this document.
  auto parts = SplitAtBreaks(text);
  if (watcher_.changes != nullptr) watcher_.changes->ReplacingPiece(index, LineView(index));
  Piece& piece = pieces_[index];
  if (piece.owned()) {
    owned_[piece.begin] = std::move(parts.front());
  } else {
    piece = OwnedPiece(std::move(parts.front()));
  }
  if (parts.size() == 1) return;
  parts.erase(parts.begin());
  InsertPieces(index + 1, std::move(parts));
}

void LineDocument::HalveBlanks(int index) {
  if (!IsPiece(index)) return;
  if (watcher_.changes != nullptr) {
    HalveIntoStore(index);
    return;
  }
  Piece& piece = pieces_[index];
  if (piece.owned()) {
    std::string& text = owned_[piece.begin];
    text.resize(HalveBlankRuns(std::span<char>(text.data(), text.size())));
    return;
  }
  const std::size_t kept = HalveBlankRuns(std::span<char>(SpanBytes(piece), piece.size));
  gaps_edited_ = gaps_edited_ || (InBuffer(piece) && kept < piece.size);
  piece.size = static_cast<std::uint32_t>(kept);
}

// The halved text goes to the end of the store and the piece's bytes stay
// as they are, for the watcher to point the piece back at. It is halved
// into the store's unused room first: a line with no run to halve is then
// left as it was, and what can fail (the room, the watcher's own record)
// does so before the piece changes.
void LineDocument::HalveIntoStore(int index) {
  Piece& piece = pieces_[index];
  const std::size_t size = piece.owned() ? owned_[piece.begin].size() : piece.size;
  const std::size_t begin = HalvedBase() + halved_texts_.size();
  CheckBufferSize(begin + size);
  if (halved_texts_.capacity() - halved_texts_.size() < size) {
    halved_texts_.Reserve(std::max(2 * halved_texts_.capacity(), halved_texts_.size() + size));
  }
  // Read only now: a piece already in the store moved with the reserve.
  const std::string_view text(piece.owned() ? owned_[piece.begin].data() : SpanBytes(piece), size);
  const std::size_t kept = HalveBlankRunsInto(text, halved_texts_.Room().data());
  if (kept == size) return;
  watcher_.changes->HalvingBlanks(index, text, {piece.begin, piece.size});
  halved_texts_.Grow(kept);
  piece = SpanPiece(begin, begin + kept);
}

bool LineDocument::InsertLine(int index, std::string_view text) {
  const bool appends_after_last = index == LastPiece() + 1 && !LineView(LastPiece()).empty();
  if (index < 0 || (index > LastPiece() && !appends_after_last)) return false;
  InsertPieces(index, SplitAtBreaks(text));
  return true;
}

void LineDocument::DeleteLine(int index) {
  if (!IsPiece(index)) return;
  if (index != LastPiece()) {
    RemovePiece(index);
    return;
  }
  if (watcher_.changes != nullptr) watcher_.changes->ReplacingPiece(index, LineView(index));
  Release(pieces_[index]);
  pieces_.back() = Piece{};
}

void LineDocument::ReplacePiece(int index, std::string_view text) {
  if (!IsPiece(index)) return;
  if (watcher_.changes != nullptr) watcher_.changes->ReplacingPiece(index, LineView(index));
  Piece& piece = pieces_[index];
  if (piece.owned()) {
    owned_[piece.begin].assign(text);
  } else {
    piece = OwnedPiece(std::string(text));
  }
}

void LineDocument::InsertPiece(int index, std::string text) {
  if (index < 0 || index > LastPiece() + 1) return;
  std::vector<std::string> parts;
  parts.push_back(std::move(text));
  InsertPieces(index, std::move(parts));
}

void LineDocument::RemovePiece(int index) {
  if (!IsPiece(index) || pieces_.size() == 1) return;
  if (watcher_.changes != nullptr) watcher_.changes->RemovingPiece(index, LineView(index));
  Release(pieces_[index]);
  pieces_.erase(pieces_.begin() + index);
  gaps_edited_ = true;
}

bool operator==(const LineDocument& a, const LineDocument& b) {
  if (a.pieces_.size() != b.pieces_.size()) return false;
  for (int i = 0; i <= a.LastPiece(); ++i) {
    if (a.LineView(i) != b.LineView(i)) return false;
  }
  return true;
}

}  // namespace tintwright
