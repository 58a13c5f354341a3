// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "checks/finding.h"
#include "checks/game_reading.h"
#include "document/editor_state.h"

namespace tintwright {

// The game's reading of the document and the findings it gives, kept up to
// date with the edits. A load or a colour edit (which inserts or deletes a
// line and rewrites blank runs everywhere) needs Reload; a pair edit or a
// recolour changes one line in place and needs only LineChanged, whose cost
// does not grow with the table.
//
// The findings compare the editor's reading of the document (colour n on
// line PaletteFirstLine + n, vehicle i on line CarLine + 1 + i) with the
// game's (by section headers and vehicle names). They use the document and
// the layout numbers only, so they hold as well for a state whose palette
// failed to read; every palette line the editor cannot read is one finding.
class TableCheck {
 public:
  // Reads the whole document again.
  void Reload(const EditorState& state);

  // After line `line` was rewritten in place. A rewrite that changes what the
  // line means to the game's sections (a vehicle line that becomes a comment
  // or an "end", say), or a document whose line count changed, is read again
  // in full.
  void LineChanged(const EditorState& state, int line);

  // Every finding, in line order; empty when both read the table alike. For
  // a table of another game, only those about the whole table, the first of
  // them saying how many of its lines' findings it leaves out.
  std::vector<Finding> Findings() const;

  // Whether the table is one of a game other than this one: most lines of
  // the editor's vehicles name vehicles of another game, or it is one of the
  // earlier game of the series. One finding then stands for its lines.
  bool ForOtherGame() const { return for_other_game_; }

  // The vehicle the game reads from the document line with this index, or
  // none when the game reads no vehicle there. Reads that line only.
  std::optional<GameVehicleLine> VehicleAt(const LineDocument& document, int line) const;

 private:
  void CheckWholeTable(const EditorState& state);
  void CheckPalette(const EditorState& state);
  void CheckPaletteLine(const EditorState& state, int line);
  void CheckVehicleLine(const LineDocument& document, int line);

  GameReading game_;
  int line_count_ = 0;
  bool for_other_game_ = false;
  // Each kind in the order it was found; the vehicle lines' in line order.
  std::vector<Finding> table_findings_;
  std::vector<Finding> palette_findings_;
  std::vector<Finding> position_findings_;
  std::vector<Finding> vehicle_line_findings_;
};

// The findings of a document read once; see TableCheck.
std::vector<Finding> CheckTable(const EditorState& state);

}  // namespace tintwright
