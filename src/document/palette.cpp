// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/palette.h"

#include <string>
#include <string_view>

#include "document/fields.h"
#include "document/integer_text.h"

namespace tintwright {
namespace {

int FindCarLine(const LineDocument& document) {
  // The last `car` counts; searched from the end, that is the first found.
  for (int i = document.LineCount() - 1; i > 0; --i) {
    if (document.LineView(i) == "car") return i;
  }
  return 0;
}

// Blue is followed by a comment on the same field ("0\t\t# 0 black"): only its
// first three characters count, cut before a blank, tab or "#".
std::string BlueText(const std::string& field) {
  const std::string_view first_three = std::string_view(field).substr(0, 3);
  return TrimField(first_three.substr(0, first_three.find_first_of(BlueNumberEnds)));
}

}  // namespace

void RebuildPalette(EditorState& state) {
  state.Palette.clear();
  state.CarLine = FindCarLine(state.document);
  state.ColorInsertLine = state.CarLine - LinesBetweenPaletteAndCar;
  state.PaletteCount = state.ColorInsertLine - PaletteFirstLine;

  for (int n = 0; n < state.PaletteCount; ++n) {
    Color& entry = state.Palette.emplace_back(0);
    entry = ReadPaletteLine(state.document.LineView(PaletteFirstLine + n));
  }
}

Color ReadPaletteLine(std::string_view line) {
  const LineFields fields(line);
  const std::int32_t red = IntegerText(fields.Field(-1));
  const std::string green_text = fields.Field(0);
  const std::int32_t blue = IntegerText(BlueText(fields.Field(1)));
  const std::int32_t green = IntegerText(green_text);
  return MakeColor(red, green, blue);
}

bool PaletteIsConsistent(const EditorState& state) {
  return static_cast<long long>(state.Palette.size()) == state.PaletteCount;
}

}  // namespace tintwright
