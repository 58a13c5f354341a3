// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/recolor.h"

#include <cstddef>

#include "document/editor_error.h"
#include "document/fields.h"
#include "document/palette.h"

namespace tintwright {
namespace {

// Where a field's text lies in its line: [begin, end).
struct Span {
  std::size_t begin;
  std::size_t end;
};

// The field from `begin` to the next comma (or the end), without the bytes
// the reading trims from both ends.
Span TrimmedField(std::string_view line, std::size_t begin) {
  std::size_t end = line.find(',', begin);
  if (end == std::string_view::npos) end = line.size();
  while (begin < end && IsTrimmed(line[begin])) ++begin;
  while (end > begin && IsTrimmed(line[end - 1])) --end;
  return {begin, end};
}

// The blue number: the reading takes the first three characters of the
// trimmed field cut before a blank, tab or "#", so the number runs to that
// cut. Control bytes just before the cut stay with what follows, as the
// reading trims them.
Span BlueNumber(std::string_view line, std::size_t field_begin) {
  const Span field = TrimmedField(line, field_begin);
  const std::string_view text = line.substr(field.begin, field.end - field.begin);
  std::size_t end = text.find_first_of(BlueNumberEnds);
  if (end == std::string_view::npos) end = text.size();
  while (end > 0 && IsTrimmed(text[end - 1])) --end;
  return {field.begin, field.begin + end};
}

}  // namespace

std::optional<RecolorRefusal> RecolorRefusalOf(const EditorState& state, int number) {
  if (number < 0 || number >= state.PaletteCount) return RecolorRefusal::kNoSuchColor;
  if (static_cast<std::size_t>(number) >= state.Palette.size()) return RecolorRefusal::kNotRead;
  try {
    ReadPaletteLine(state.document.LineView(PaletteFirstLine + number));
  } catch (const EditorError&) {
    return RecolorRefusal::kUnreadable;
  }
  return std::nullopt;
}

std::string RecoloredLine(std::string_view line, Color color) {
  const Span red = TrimmedField(line, 0);
  const std::size_t first_comma = line.find(',');
  const Span green = TrimmedField(line, first_comma + 1);
  const std::size_t second_comma = line.find(',', first_comma + 1);
  const Span blue = BlueNumber(line, second_comma + 1);

  std::string rewritten(line.substr(0, red.begin));
  rewritten += std::to_string(RedOf(color));
  rewritten += line.substr(red.end, green.begin - red.end);
  rewritten += std::to_string(GreenOf(color));
  rewritten += line.substr(green.end, blue.begin - green.end);
  rewritten += std::to_string(BlueOf(color));
  rewritten += line.substr(blue.end);
  return rewritten;
}

void RecolorPaletteColor(EditorState& state, int number, Color color) {
  if (RecolorRefusalOf(state, number)) return;
  const int line = PaletteFirstLine + number;
  state.document.PutLine(line, RecoloredLine(state.document.LineView(line), color));
  state.Palette[static_cast<std::size_t>(number)] =
      MakeColor(RedOf(color), GreenOf(color), BlueOf(color));
}

}  // namespace tintwright
