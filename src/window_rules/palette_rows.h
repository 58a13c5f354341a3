// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checks/finding.h"
#include "document/editor_state.h"

namespace tintwright {

// One row of the palette window: a colour as the editor numbers it.
struct PaletteRow {
  int number = 0;
  std::optional<Color> color;  // none for a line the editor cannot read
  std::string comment;         // the line's own, in the document's code page
  bool game_color = false;     // one of the game's colours, which cannot be deleted
  // The check's findings on the colour's line, in Russian and the code page;
  // empty when there are none.
  std::string finding;

  friend bool operator==(const PaletteRow&, const PaletteRow&) = default;
};

// The rows of the palette lines, PaletteFirstLine on, one per colour the
// editor counts, with the findings (in line order, as TableCheck gives them)
// that stand on those lines. Reads the palette lines and nothing else, and
// searches the findings rather than walking them.
std::vector<PaletteRow> ReadPaletteRows(const EditorState& state,
                                        std::span<const Finding> findings);

// The row of colour `number` alone (0 <= number < PaletteCount), as
// ReadPaletteRows reads it; for a colour recoloured in place.
PaletteRow ReadPaletteRow(const EditorState& state, std::span<const Finding> findings, int number);

// The comment of a palette line: what follows its "#", without the colour
// number that usually opens it ("# 14 dark blue" gives "dark blue").
std::string PaletteComment(std::string_view line);

// Which of the box's vehicles name each colour, by the pairs the editor
// lists from their lines. Reads the lines of the box's vehicles and nothing
// else.
class ColorUsers {
 public:
  static ColorUsers Of(const EditorState& state);

  // The box's indices of the vehicles that name the colour, each once, in
  // the box's order.
  std::vector<int> VehiclesOf(int color) const;

 private:
  struct Use {
    int color = 0;
    int vehicle = 0;
    friend auto operator<=>(const Use&, const Use&) = default;
  };
  std::vector<Use> uses_;  // sorted, without repeats
};

// The names of the vehicles for a row's tooltip, in the box's spelling.
std::string VehicleNames(const std::vector<int>& vehicles);

// Who uses a colour, in words, for its row's tooltip and what a screen
// reader hears of the row: "Этот цвет используют: admiral, banshee".
std::string ColorUsersText(const std::vector<int>& vehicles);

}  // namespace tintwright
