// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tintwright {

inline constexpr std::string_view kTextBreak = "\r\n";

// The document as the one text it stands for. Every operation works on the
// string itself, finding the breaks afresh each time, so it shares nothing
// with the piece list the real document keeps.
struct OneText {
  std::string text;

  struct Span {
    std::size_t begin;
    std::size_t end;
  };

  int BreakCount() const {
    int count = 0;
    for (auto at = text.find(kTextBreak); at != std::string::npos;
         at = text.find(kTextBreak, at + 2))
      ++count;
    return count;
  }

  // Where piece i lies in the text, if there is a piece i.
  std::optional<Span> Piece(int index) const {
    if (index < 0) return std::nullopt;
    std::size_t begin = 0;
    for (int k = 0;; ++k) {
      const auto at = text.find(kTextBreak, begin);
      if (k == index) return Span{begin, at == std::string::npos ? text.size() : at};
      if (at == std::string::npos) return std::nullopt;
      begin = at + kTextBreak.size();
    }
  }

  bool LastPieceEmpty() const { return Piece(BreakCount())->begin == text.size(); }

  int LineCount() const { return LastPieceEmpty() ? BreakCount() : BreakCount() + 1; }

  std::string GetLine(int index) const {
    const auto piece = Piece(index);
    return piece ? text.substr(piece->begin, piece->end - piece->begin) : std::string();
  }

  void PutLine(int index, std::string_view line) {
    if (const auto piece = Piece(index))
      text.replace(piece->begin, piece->end - piece->begin, line);
  }

  bool InsertLine(int index, std::string_view line) {
    if (const auto piece = Piece(index)) {
      text.insert(piece->begin, std::string(line) + std::string(kTextBreak));
      return true;
    }
    if (index == BreakCount() + 1 && !LastPieceEmpty()) {
      text += kTextBreak;
      text += line;
      return true;
    }
    return false;
  }

  void DeleteLine(int index) {
    const auto piece = Piece(index);
    if (!piece) return;
    const bool last = index == BreakCount();
    text.erase(piece->begin, piece->end - piece->begin + (last ? 0 : kTextBreak.size()));
  }

  // Each "  " becomes " "; the scan goes on after the blank it kept.
  void CollapseDoubleBlanks() {
    for (int i = 1; i < LineCount(); ++i) {
      std::string line = GetLine(i);
      for (auto at = line.find("  "); at != std::string::npos; at = line.find("  ", at + 1))
        line.erase(at, 1);
      PutLine(i, line);
    }
  }
};

// CR LF, lone CR and lone LF each become CR LF; every other byte stays.
inline std::string NormalisedBreaks(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes.substr(i, 2) == kTextBreak) {
      text += kTextBreak;
      ++i;
    } else if (bytes[i] == '\r' || bytes[i] == '\n') {
      text += kTextBreak;
    } else {
      text += bytes[i];
    }
  }
  return text;
}

}  // namespace tintwright
