// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/color.h"
#include "document/fixed_texts.h"
#include "document/line_document.h"

namespace tintwright {

// Palette colour n lives on line PaletteFirstLine + n.
inline constexpr int PaletteFirstLine = 31;

// The palette's closing lines ("end", a blank line and the comments that
// introduce the vehicles) stand between its last colour and "car".
inline constexpr int LinesBetweenPaletteAndCar = 4;

// One row of the combination list: the two colour numbers of a pair as the
// vehicle line spells them. A line that ends in a comma leaves its last row
// without a second column.
struct CombinationRow {
  std::string first;
  std::optional<std::string> second;

  friend bool operator==(const CombinationRow&, const CombinationRow&) = default;
};

// Everything the editor knows, from start-up to exit. The layout numbers and
// the palette are derived from the document by RebuildPalette, and put back
// as a command left them by an undo or a redo (StateBesideText::RestoreTo),
// which spares reading the whole text again; they start at 0 and empty. The
// vehicle state follows the vehicle chosen in the window and the row last
// clicked in its combination list.
struct EditorState {
  LineDocument document = LineDocument::FromText(PlaceholderText());

  int CarLine = 0;          // the line that reads exactly "car"
  int ColorInsertLine = 0;  // right after the last colour: where a new one goes
  int PaletteCount = 0;     // colours from PaletteFirstLine to ColorInsertLine
  std::vector<Color> Palette;

  int VehicleLine = 0;      // the chosen vehicle's line, moved with palette edits above it
  std::string VehicleText;  // that line as of the last listing
  std::string PickedFirst;  // the pair of the last clicked row, trimmed
  std::string PickedSecond;
  std::vector<CombinationRow> Rows;
};

}  // namespace tintwright
