// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "document/bytes/blank_halving.h"
#include "document/bytes/byte_scan.h"

namespace tintwright {

// Cuts file bytes into lines at every CR LF, lone CR and lone LF, halving
// the blank runs of every line but the first when `halve_blanks` is set, and
// hands `take_line` each line's begin and end in `bytes` afterwards, in order.
//
// Lines move left over the bytes halving dropped before them, and a lone
// break becomes CR LF once enough has been dropped to make room for it: the
// text then lies in the bytes as a save writes it, one run with no gaps,
// which goes to the file without being copied. Lines move a stretch at a
// time, from one halved line or widened break to the next, and nothing is
// written over bytes the scan has yet to read. A template, so a file of
// millions of lines costs no call per line.
template <typename TakeLine>
void PackLines(std::span<char> bytes, bool halve_blanks, TakeLine take_line) {
  constexpr std::size_t kBreakSize = 2;  // CR LF
  char* const data = bytes.data();
  std::size_t stretch = 0;  // where the lines not yet moved start
  std::size_t to = 0;       // and where they go
  const auto move_stretch = [&](std::size_t end) {
    if (to != stretch) std::memmove(data + to, data + stretch, end - stretch);
    to += end - stretch;
  };
  bool first_line = true;
  FileLines scan(std::string_view(data, bytes.size()));
  FileLines::Line line{};
  while (scan.Next(line)) {
    const std::size_t shift = stretch - to;
    std::size_t end = line.end;
    // Line 0 keeps its blank runs.
    if (halve_blanks && line.first_double_blank != FileLines::kNoDoubleBlank && !first_line) {
      // No two blanks stand together before the first pair, so halving can start there.
      const std::size_t from = line.first_double_blank;
      end = from + HalveBlankRuns(std::span<char>(data + from, line.end - from));
    }
    first_line = false;
    take_line(line.begin - shift, end - shift);
    if (line.end == bytes.size()) {
      move_stretch(end);
      break;
    }
    const bool cr_lf =
        data[line.end] == '\r' && line.end + 1 < bytes.size() && data[line.end + 1] == '\n';
    const std::size_t next_begin = line.end + (cr_lf ? 2 : 1);
    const bool widened = !cr_lf && next_begin - (end - shift) >= kBreakSize;
    if (end == line.end && !widened) continue;
    move_stretch(end);
    if (widened) {
      data[to++] = '\r';
      data[to++] = '\n';
      stretch = next_begin;
    } else {
      stretch = line.end;  // the break moves with the lines after it
    }
  }
}

}  // namespace tintwright
