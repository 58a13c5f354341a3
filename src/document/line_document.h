#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tintwright {

// The edited file as lines. Conceptually it is one text whose line breaks are
// all CR LF; its b breaks cut it into the pieces 0..b, and the last piece is
// empty when the text is empty or ends with a break. The pieces are stored
// one string each, so reading or replacing a line costs O(1).
//
// Indices follow the lenient rules the editing code relies on: reads outside
// the pieces give the empty text, writes outside them do nothing.
class LineDocument {
 public:
  // The empty text: one empty piece, no lines.
  LineDocument();

  // A text whose breaks are CR LF pairs (lone CR and LF are ordinary bytes).
  static LineDocument FromText(std::string_view text);

  // File bytes: every CR LF, lone CR and lone LF becomes one break.
  static LineDocument FromFileBytes(std::string_view bytes);

  // The whole text, every break written as CR LF.
  std::string Text() const;

  // Pieces, not counting an empty last piece.
  int LineCount() const;

  // Piece i, or the empty text outside 0..b.
  const std::string& GetLine(int index) const;

  // Replaces the characters of piece i. A CR LF inside the text becomes a
  // break of the document, as it would in the one-text view.
  void PutLine(int index, std::string_view text);

  // Puts text + CR LF at the start of piece i (0..b), or CR LF + text after a
  // non-empty last piece (i = b + 1). Returns whether anything was inserted.
  bool InsertLine(int index, std::string_view text);

  // Removes piece i with the break after it (i < b), or empties the last
  // piece (i = b, the break before it stays).
  void DeleteLine(int index);

  friend bool operator==(const LineDocument&, const LineDocument&) = default;

 private:
  int LastPiece() const { return static_cast<int>(pieces_.size()) - 1; }

  std::vector<std::string> pieces_;  // never empty
};

}  // namespace tintwright
