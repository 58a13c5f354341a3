#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/fixed_texts.h"
#include "document/line_document.h"

namespace tintwright {

// 0x00BBGGRR: red in the lowest byte, the form the colour swatches take.
using Color = std::uint32_t;

// Palette colour n lives on line PaletteFirstLine + n.
inline constexpr int PaletteFirstLine = 31;

// Everything the editor knows, from start-up to exit. The layout numbers and
// the palette are derived from the document by RebuildPalette and nothing
// else; they start at 0 and empty.
struct EditorState {
  LineDocument document = LineDocument::FromText(PlaceholderText());

  int CarLine = 0;          // the line that reads exactly "car"
  int ColorInsertLine = 0;  // CarLine - 4: where a new palette line goes
  int PaletteCount = 0;     // CarLine - 35
  std::vector<Color> Palette;
};

}  // namespace tintwright
