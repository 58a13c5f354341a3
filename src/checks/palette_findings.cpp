// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/palette_findings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "document/editor_error.h"
#include "document/palette.h"

namespace tintwright {
namespace {

void AddUnreadableColors(const EditorState& state, std::vector<Finding>& findings) {
  for (int n = 0; n < state.PaletteCount; ++n) {
    if (auto finding = UnreadableColorFinding(state, PaletteFirstLine + n)) {
      findings.push_back(std::move(*finding));
    }
  }
}

void AddNumberingFindings(const EditorState& state, const GameReading& game,
                          std::vector<Finding>& findings) {
  const int game_count = static_cast<int>(game.color_lines.size());
  if (game_count != state.PaletteCount) {
    findings.push_back({state.CarLine + 1, found::ColorCount{state.PaletteCount, game_count}});
  }
  // One misplaced colour moves every later one too: only the first is told.
  for (int n = 0; n < std::min(game_count, state.PaletteCount); ++n) {
    const int editor_line = PaletteFirstLine + n;
    if (game.color_lines[n] == editor_line) continue;
    findings.push_back({editor_line + 1, found::ColorOnOtherLine{n, game.color_lines[n] + 1}});
    return;
  }
}

// A new colour line goes in at ColorInsertLine, announced as colour
// PaletteCount. The game numbers it by the colour lines above it, and every
// colour line below it moves up by one.
void AddNewColorFinding(const EditorState& state, const GameReading& game,
                        std::vector<Finding>& findings) {
  const int at = state.ColorInsertLine;
  if (at < 0) return;  // nothing is inserted; the count finding tells of such a table
  const int announced = state.PaletteCount;
  if (game.SectionAt(at) != GameSection::Colors) {
    findings.push_back({at + 1, found::NewColorUnread{announced}});
    return;
  }
  const auto below = std::lower_bound(game.color_lines.begin(), game.color_lines.end(), at);
  const int number = static_cast<int>(below - game.color_lines.begin());
  const int last = static_cast<int>(game.color_lines.size()) - 1;
  if (number == announced && number > last) return;
  if (number == last) {
    findings.push_back({at + 1, found::NewColorMovesLast{announced, number}});
  } else if (number < last) {
    findings.push_back({at + 1, found::NewColorMovesColors{announced, number, last}});
  } else {
    findings.push_back({at + 1, found::NewColorNumbered{announced, number}});
  }
}

}  // namespace

std::optional<Finding> UnreadableColorFinding(const EditorState& state, int line) {
  try {
    ReadPaletteLine(state.document.LineView(line));
  } catch (const EditorError& error) {
    return Finding{line + 1, found::UnreadableColor{line - PaletteFirstLine, error.Message(),
                                                    NotAnIntegerText(error.Message())}};
  }
  return std::nullopt;
}

void AddPaletteFindings(const EditorState& state, const GameReading& game,
                        std::vector<Finding>& findings) {
  AddUnreadableColors(state, findings);
  if (!game.opens_colors) return;  // told once for the whole table
  AddNumberingFindings(state, game, findings);
  AddNewColorFinding(state, game, findings);
}

}  // namespace tintwright
