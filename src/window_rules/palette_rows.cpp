// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_rules/palette_rows.h"

#include <algorithm>

#include "document/ascii.h"
#include "document/editor_error.h"
#include "document/fields.h"
#include "document/integer_text.h"
#include "document/palette.h"
#include "document/table_reading.h"
#include "editing/palette_colors.h"
#include "window_rules/finding_rows.h"

namespace tintwright {
namespace {

// Reads the palette lines into rows with their findings attached, and indexes which vehicles use
// which colour. The full read and the single-row read share the same two helpers, so a row read
// again alone matches its place in the full list. Colour numbers and document lines count from 0
// while a finding's line counts from 1, which the offsets below account for. ColorUsers::Of builds
// a sorted list once, VehiclesOf searches it, and the text functions turn that result into words.
std::optional<Color> ColorOfLine(std::string_view line) {
  try {
    return ReadPaletteLine(line);
  } catch (const EditorError&) {
    return std::nullopt;  // the row shows the check's finding for the line instead
  }
}

// The findings of lines first..last (0-based), which the findings hold in
// line order.
std::span<const Finding> FindingsOfLines(std::span<const Finding> findings, int first, int last) {
  const auto by_line = [](const Finding& finding, int line) { return finding.line < line; };
  const auto begin = std::lower_bound(findings.begin(), findings.end(), first + 1, by_line);
  const auto end = std::lower_bound(begin, findings.end(), last + 2, by_line);
  return {begin, end};
}

// The colour numbers of a vehicle line's rows as the list shows them: none
// when it lists no rows, and only the fields that read as numbers.
std::vector<int> ListedColors(std::string_view line) {
  std::vector<int> colors;
  if (!ListsPairs(line)) return colors;
  for (const CombinationRow& row : PairRows(line)) {
    // A field that is not a number is skipped by itself; the other field of its pair still counts.
    if (IsInteger(row.first)) colors.push_back(IntegerText(row.first));
    if (row.second && IsInteger(*row.second)) colors.push_back(IntegerText(*row.second));
  }
  return colors;
}

PaletteRow RowWithoutFindings(const EditorState& state, int number) {
  const std::string_view line = state.document.LineView(PaletteFirstLine + number);
  return {number, ColorOfLine(line), PaletteComment(line), number < GameColorCount, {}};
}

void AddFindingText(std::string& text, const Finding& finding) {
  if (!text.empty()) text += "; ";
  text += RussianFindingText(finding);
}

}  // namespace

std::vector<PaletteRow> ReadPaletteRows(const EditorState& state,
                                        std::span<const Finding> findings) {
  std::vector<PaletteRow> rows;
  // A negative count would turn into a huge size in the cast for reserve.
  if (state.PaletteCount <= 0) return rows;
  rows.reserve(static_cast<std::size_t>(state.PaletteCount));
  for (int n = 0; n < state.PaletteCount; ++n) rows.push_back(RowWithoutFindings(state, n));
  const int last_line = PaletteFirstLine + state.PaletteCount - 1;
  for (const Finding& finding : FindingsOfLines(findings, PaletteFirstLine, last_line)) {
    // The searched range holds only lines of the palette, which keeps this index within the rows.
    // Several findings on one line are joined by "; ".
    AddFindingText(rows[static_cast<std::size_t>(finding.line - 1 - PaletteFirstLine)].finding,
                   finding);
  }
  return rows;
}

PaletteRow ReadPaletteRow(const EditorState& state, std::span<const Finding> findings, int number) {
  PaletteRow row = RowWithoutFindings(state, number);
  const int line = PaletteFirstLine + number;
  for (const Finding& finding : FindingsOfLines(findings, line, line)) {
    AddFindingText(row.finding, finding);
  }
  return row;
}

std::string PaletteComment(std::string_view line) {
  const std::size_t hash = line.find('#');
  if (hash == std::string_view::npos) return {};
  const std::string comment = TrimField(line.substr(hash + 1));
  const std::size_t digits = std::ranges::find_if_not(comment, IsDecimalDigit) - comment.begin();
  // Digits count as the colour number only when they end the comment or a blank or control
  // character follows: "14 dark blue" loses its "14", "14k gold" stays whole, and "14" alone
  // becomes empty. The cast keeps Cyrillic bytes, negative in a signed char, from passing as
  // blanks.
  const bool numbered = digits > 0 && (digits == comment.size() ||
                                       static_cast<unsigned char>(comment[digits]) <= ' ');
  return numbered ? TrimField(std::string_view(comment).substr(digits)) : comment;
}

ColorUsers ColorUsers::Of(const EditorState& state) {
  ColorUsers users;
  for (int vehicle = 0; vehicle < static_cast<int>(VehicleTable.size()); ++vehicle) {
    const int line = LineOfVehicle(state, vehicle);
    // The first vehicle whose line lies past the end of the document ends the loop; later ones are
    // not looked at.
    if (line >= state.document.LineCount()) break;
    for (const int color : ListedColors(state.document.LineView(line))) {
      users.uses_.push_back({color, vehicle});
    }
  }
  // Uses compare by colour first and vehicle second, so the uses of one colour end up side by side
  // with their vehicles ascending. unique drops only adjacent repeats and needs this order; a
  // vehicle with the pair 3,3 keeps one use of colour 3.
  std::ranges::sort(users.uses_);
  const auto repeats = std::ranges::unique(users.uses_);
  users.uses_.erase(repeats.begin(), repeats.end());
  return users;
}

std::vector<int> ColorUsers::VehiclesOf(int color) const {
  const auto by_color = [](const Use& use) { return use.color; };
  // Both searches compare the colour alone, and the second starts where the first ended. A colour
  // that nobody uses gives an empty range, hence an empty list.
  const auto first = std::ranges::lower_bound(uses_, color, {}, by_color);
  const auto last = std::ranges::upper_bound(first, uses_.end(), color, {}, by_color);
  std::vector<int> vehicles;
  for (auto use = first; use != last; ++use) vehicles.push_back(use->vehicle);
  return vehicles;
}

std::string VehicleNames(const std::vector<int>& vehicles) {
  std::string names;
  for (const int vehicle : vehicles) {
    if (!names.empty()) names += ", ";
    // Indexes the table unchecked, so the list may hold only valid vehicle indices, as VehiclesOf
    // returns them.
    names += VehicleTable[static_cast<std::size_t>(vehicle)];
  }
  return names;
}

std::string ColorUsersText(const std::vector<int>& vehicles) {
  if (vehicles.empty()) return "Этот цвет не использует ни одна машина.";
  return "Этот цвет используют: " + VehicleNames(vehicles);
}

}  // namespace tintwright
