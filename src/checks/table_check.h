#pragma once

#include <string>
#include <vector>

#include "document/editor_state.h"

namespace tintwright {

// One way in which the editor and the game read the table differently.
struct Finding {
  int line = 0;  // 1-based, as a user counts lines
  std::string text;

  friend bool operator==(const Finding&, const Finding&) = default;
};

// Compares the editor's reading of the document (colour n on line
// PaletteFirstLine + n, vehicle i on line CarLine + 1 + i) with the game's
// (by section headers and vehicle names), and lists where they part, in line
// order. Empty when both read the table alike. Uses the document and the
// layout numbers only, so it runs as well on a state whose palette failed to
// read; every palette line the editor cannot read is one finding.
std::vector<Finding> CheckTable(const EditorState& state);

// How many colour pairs the game takes from the document line with this
// 0-based index (VehicleLine, say): half the integers it reads, at most 8;
// 0 when the game reads no vehicle from that line. Pairs the editor lists
// beyond this count are never used by the game.
int PairsTheGameReads(const EditorState& state, int line);

}  // namespace tintwright
