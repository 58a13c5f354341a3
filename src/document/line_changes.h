// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tintwright {

// Where a piece's text lies in its document: opaque to a watcher, which
// only hands it back (LineDocument::UnhalvePiece).
struct PieceStorage {
  std::uint32_t begin = 0;
  std::uint32_t size = 0;
};

// Told of each change to a LineDocument's pieces just before it is made,
// with the text the piece is about to lose, so a watcher can keep what a
// command changed without reading the document again. Indices are those of
// the pieces at the moment of the change.
class LineChanges {
 public:
  virtual ~LineChanges() = default;

  // Piece `index`, which holds `text`, is about to hold another text.
  virtual void ReplacingPiece(int index, std::string_view text) = 0;

  // Piece `index`, which holds `text` in `storage`, is about to have its
  // blank runs halved (HalveBlankRuns). The halved text goes elsewhere and
  // `storage` stays as it is, so pointing the piece back there takes the
  // halving back, whatever the length of the line.
  virtual void HalvingBlanks(int index, std::string_view text, PieceStorage storage) = 0;

  // A new piece is about to become piece `index`, moving those from there up.
  virtual void InsertingPiece(int index) = 0;

  // Piece `index`, which holds `text`, is about to go with one break,
  // moving those after it down.
  virtual void RemovingPiece(int index, std::string_view text) = 0;

  // The whole document was just assigned another text.
  virtual void TextReplaced() = 0;
};

}  // namespace tintwright
