// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/bytes/byte_buffer.h"
#include "document/line_changes.h"

namespace tintwright {

// The edited file as lines. Conceptually it is one text whose line breaks are
// all CR LF; its b breaks cut it into the pieces 0..b, and the last piece is
// empty when the text is empty or ends with a break.
//
// The text as loaded stays in one buffer and each piece is a span of it, so a
// load costs one buffer plus a small record per line. Only a piece replaced
// or inserted since gets a string of its own, and a piece whose blank runs
// were halved while a watcher looked on is a span of a second buffer, the
// store of halved texts.
//
// Indices follow the lenient rules the editing code relies on: reads outside
// the pieces give the empty text, writes outside them do nothing.
class LineDocument {
 public:
  // The empty text: one empty piece, no lines.
  LineDocument();

  // A text whose breaks are CR LF pairs (lone CR and LF are ordinary bytes).
  static LineDocument FromText(std::string_view text);

  // Whether a load halves blank runs as CollapseDoubleBlanks does.
  enum class BlankRuns { kKept, kHalved };

  // File bytes: every CR LF, lone CR and lone LF becomes one break.
  // kHalved halves the blank runs of every line but the first in the same
  // pass, so a load reads the bytes once instead of twice. For the tests and
  // the fuzz target, whose bytes are already in memory; a load counts the
  // breaks as it reads and calls FromCountedFileBytes.
  static LineDocument FromFileBytes(std::string_view bytes,
                                    BlankRuns blank_runs = BlankRuns::kKept);

  // The same for bytes whose breaks the reader has counted (BreakCounter)
  // while they were still in the cache, which spares a pass over them all.
  // The bytes become the document's buffer, so passing them in costs no copy.
  static LineDocument FromCountedFileBytes(ByteBuffer bytes, std::size_t breaks,
                                           BlankRuns blank_runs);

  // The whole text, every break written as CR LF, as one string. The editor
  // writes a save through WriteText instead; the tests, the fuzz targets and
  // the bench compare whole texts with this.
  std::string Text() const;

  // Hands the whole text to `write` in order, in few and large pieces (runs
  // of the buffer, or short parts gathered together), and stops as soon as
  // `write` returns false. True when all of it was written.
  bool WriteText(const std::function<bool(std::string_view)>& write) const;

  // Pieces, not counting an empty last piece.
  int LineCount() const;

  // Piece i, or the empty text outside 0..b.
  std::string GetLine(int index) const { return std::string(LineView(index)); }

  // Piece i without a copy; valid until the document changes.
  std::string_view LineView(int index) const;

  // The indices, in order, of the pieces from `first` on that hold a match
  // of `find`, which gives the position of the first match of a pattern of
  // `match_size` bytes in a text, or the text's size when there is none.
  // Unedited lines next to each other are searched as one stretch of the
  // buffer, so a pass over a whole file costs one call, not one per line.
  std::vector<int> LinesMatching(int first, std::size_t match_size,
                                 std::size_t (*find)(std::string_view)) const;

  // Replaces the characters of piece i. A CR LF inside the text becomes a
  // break of the document, as it would in the one-text view.
  void PutLine(int index, std::string_view text);

  // Halves the blank runs of piece i (HalveBlankRuns). Unwatched, where its
  // bytes are, which never needs new storage. Watched, into the store of
  // halved texts, leaving the bytes it had for UnhalvePiece: a pass over a
  // whole file is then taken back without reading or writing one line of it.
  // Does nothing outside 0..b.
  void HalveBlanks(int index);

  // Puts text + CR LF at the start of piece i (0..b), or CR LF + text after a
  // non-empty last piece (i = b + 1). Returns whether anything was inserted.
  bool InsertLine(int index, std::string_view text);

  // Removes piece i with the break after it (i < b), or empties the last
  // piece (i = b, the break before it stays).
  void DeleteLine(int index);

  // Exact inverses of the edits above, for replaying the changes a watcher
  // was told of, which the lenient rules cannot always do (deleting an
  // appended last line would leave its break behind): replaces the text of
  // piece i (0..b), in the storage it has when it was edited before, puts
  // `text` in as piece i (0..b + 1), or removes piece i (0..b) with the
  // break after it, or before it when it is the last. `text` holds no CR LF
  // and is no view of this document.
  void ReplacePiece(int index, std::string_view text);
  void InsertPiece(int index, std::string text);
  void RemovePiece(int index);
  // Points piece i (0..b) back at the storage a watched halving told of;
  // a string the piece was given since goes. Only the watcher told of the
  // halving can take it back, so no watcher is told of this, which keeps
  // taking back a pass over a whole file to a store a line.
  void UnhalvePiece(int index, PieceStorage storage) {
    if (!IsPiece(index)) return;
    Piece& piece = pieces_[index];
    if (piece.owned() && (piece.begin != storage.begin || storage.size != Piece::kOwned)) {
      Release(piece);
    }
    piece = Piece{storage.begin, storage.size};
  }

  // How much the store of halved texts holds, and forgetting what it came to
  // hold after it held `size` bytes, once no piece uses those texts: taking
  // back the halvings that added them points their pieces back first.
  std::size_t HalvedTextsSize() const { return halved_texts_.size(); }
  void DropHalvedTexts(std::size_t size) { halved_texts_.Truncate(size); }

  // Tells `changes` of every edit from now on; nullptr stops that.
  void WatchChanges(LineChanges* changes) { watcher_.changes = changes; }

  friend bool operator==(const LineDocument& a, const LineDocument& b);

 private:
  // A span of buffer_, or of halved_texts_ when begin lies past the buffer's
  // end (HalvedBase), or the string owned_[begin] when size is kOwned. Kept
  // to 8 bytes, since a large file has millions of them; the two buffers are
  // therefore kept below 4 GiB together.
  struct Piece {
    static constexpr std::uint32_t kOwned = static_cast<std::uint32_t>(-1);
    std::uint32_t begin = 0;
    std::uint32_t size = 0;
    bool owned() const { return size == kOwned; }
  };
  static Piece SpanPiece(std::size_t begin, std::size_t end) {
    return {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin)};
  }
  // Where halved_texts_ starts among the pieces' offsets: one past the
  // buffer's end, so an empty piece at that end stays a piece of the buffer.
  std::size_t HalvedBase() const { return buffer_.size() + 1; }
  bool InBuffer(const Piece& piece) const { return !piece.owned() && piece.begin < HalvedBase(); }
  // The bytes of a piece that is no string of its own.
  const char* SpanBytes(const Piece& piece) const;
  char* SpanBytes(const Piece& piece) {
    return const_cast<char*>(std::as_const(*this).SpanBytes(piece));
  }
  void HalveIntoStore(int index);

  // Hands `visit` the text in order as runs of the buffer, owned pieces
  // and breaks; stops as soon as `visit` returns false.
  template <typename Visit>
  bool ForEachPart(Visit visit) const;

  int LastPiece() const { return static_cast<int>(pieces_.size()) - 1; }
  bool IsPiece(int index) const { return index >= 0 && index <= LastPiece(); }
  Piece OwnedPiece(std::string text);
  void Release(const Piece& piece);
  void InsertPieces(int index, std::vector<std::string> parts);

  ByteBuffer buffer_;
  std::vector<Piece> pieces_;  // never empty
  std::vector<std::string> owned_;
  ByteBuffer halved_texts_;
  std::vector<std::uint32_t> free_owned_;  // slots of owned_ no piece uses
  // Whether a line was shortened where it lies, or one between two others
  // removed, either of which can leave two bytes between buffer pieces that
  // are no CR LF.
  bool gaps_edited_ = false;

  // Belongs to the variable, not to its text: a copy starts unwatched, and
  // an assignment keeps the watcher and tells it the text was replaced.
  // Declared last, so it is told once every other member holds the new text.
  struct Watcher {
    Watcher() = default;
    Watcher(const Watcher&) {}
    Watcher& operator=(const Watcher&) {
      if (changes != nullptr) changes->TextReplaced();
      return *this;
    }
    LineChanges* changes = nullptr;
  };
  Watcher watcher_;
};

}  // namespace tintwright
