#include "ui/previews.h"

#include "document/integer_text.h"
#include "document/palette.h"

namespace tintwright {

std::optional<Color> PreviewPaletteColor(const EditorState& state, const std::string& typed) {
  if (typed.empty() || !PaletteIsConsistent(state)) return std::nullopt;
  const std::int32_t number = IntegerText(typed);
  if (number < 0 || number >= state.PaletteCount) return std::nullopt;
  return state.Palette[static_cast<std::size_t>(number)];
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
