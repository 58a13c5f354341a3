/*
 * Finds the colour to preview for text typed into number fields, giving nullopt when there is none
 * to show. Palette previews need a consistent palette and a number inside it, while a new colour
 * is made from three integers. The state is only read.
 */
#include "ui/previews.h"

#include "document/integer_text.h"
#include "document/palette.h"

namespace tintwright {

std::optional<Color> PaletteColorOf(const EditorState& state, const std::string& number) {
  const std::int32_t index = IntegerText(number);
  // With 128 colours, 127 gives the last one and 128 gives nullopt; an empty palette gives nullopt
  // for any number.
  if (index < 0 || static_cast<std::size_t>(index) >= state.Palette.size()) return std::nullopt;
  return state.Palette[static_cast<std::size_t>(index)];
}

// Read in full, the palette holds PaletteCount colours, so PaletteColorOf
// bounds the number by PaletteCount here.
std::optional<Color> PreviewPaletteColor(const EditorState& state, const std::string& typed) {
  if (typed.empty() || !PaletteIsConsistent(state)) return std::nullopt;
  return PaletteColorOf(state, typed);
}

std::optional<Color> PreviewNewColor(const std::string& red, const std::string& green,
                                     const std::string& blue) {
  if (!IsInteger(red) || !IsInteger(green) || !IsInteger(blue)) return std::nullopt;
  const std::int32_t r = IntegerText(red);
  const std::int32_t g = IntegerText(green);
  const std::int32_t b = IntegerText(blue);
  if (r >= 256 || g >= 256 || b >= 256) return std::nullopt;
  return MakeColor(r, g, b);
}

}  // namespace tintwright
