// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/game_reading.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "document/ascii.h"

namespace tintwright {
namespace {

// The blanks "%d" and "%s" skip and stop at (isspace in the C locale), and
// commas, which the game turns into blanks before it scans a line.
bool IsScanBlank(char c) { return c == ' ' || c == ',' || (c >= '\t' && c <= '\r'); }

void SkipScanBlanks(std::string_view& rest) {
  while (!rest.empty() && IsScanBlank(rest.front())) rest.remove_prefix(1);
}

std::string_view TakeWord(std::string_view& rest) {
  SkipScanBlanks(rest);
  std::size_t length = 0;
  while (length < rest.size() && !IsScanBlank(rest[length])) ++length;
  const std::string_view word = rest.substr(0, length);
  rest.remove_prefix(length);
  return word;
}

// The value of the decimal digits from `at` on, which it moves past them.
// C leaves values beyond the int range undefined; they are clamped to one
// past it here, and lie outside any palette either way.
long long TakeDigits(std::string_view text, std::size_t& at) {
  long long magnitude = 0;
  for (; at < text.size() && IsDecimalDigit(text[at]); ++at) {
    magnitude = std::min(magnitude * 10 + (text[at] - '0'), 1LL + INT_MAX);
  }
  return magnitude;
}

// One "%d": blanks, an optional sign, then at least one digit. On failure
// nothing is taken.
std::optional<int> ScanInteger(std::string_view& rest) {
  std::string_view text = rest;
  SkipScanBlanks(text);
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty() || !IsDecimalDigit(text.front())) return std::nullopt;
  std::size_t end = 0;
  const long long magnitude = TakeDigits(text, end);
  rest = text.substr(end);
  return static_cast<int>(
      std::clamp(negative ? -magnitude : magnitude, 1LL * INT_MIN, 1LL * INT_MAX));
}

// Where the game starts scanning the line: it turns commas into blanks and
// then skips every byte of code 32 or below at the start of the line. The scans take commas (and
// CRs) for blanks where they meet them, so only the start needs skipping here, without a copy.
std::string_view ScanStart(std::string_view line) {
  while (!line.empty() && (static_cast<unsigned char>(line.front()) <= ' ' || line.front() == ','))
    line.remove_prefix(1);
  return line;
}

}  // namespace

LineRole RoleOfLine(GameSection section, std::string_view line) {
  const std::string_view text = ScanStart(line);
  if (text.empty() || text.starts_with('#')) return LineRole::Skipped;
  switch (section) {
    case GameSection::None:
      if (text.starts_with("col")) return LineRole::OpensColors;
      if (text.starts_with("car")) return LineRole::OpensVehicles;
      return LineRole::Outside;
    case GameSection::Colors:
      return text.starts_with("end") ? LineRole::Closes : LineRole::Color;
    case GameSection::Vehicles:
      return text.starts_with("end") ? LineRole::Closes : LineRole::Vehicle;
  }
  return LineRole::Outside;
}

GameSection GameReading::SectionAt(int line) const {
  const auto after =
      std::ranges::lower_bound(section_changes, line, {}, &GameReading::SectionChange::line);
  return after == section_changes.begin() ? GameSection::None : std::prev(after)->section;
}

GameReading ReadAsTheGame(const LineDocument& document) {
  GameReading reading;
  GameSection section = GameSection::None;
  for (int i = 0; i < document.LineCount(); ++i) {
    const LineRole role = RoleOfLine(section, document.LineView(i));
    const GameSection before = section;
    if (role == LineRole::OpensColors) {
      section = GameSection::Colors;
      reading.opens_colors = true;
    } else if (role == LineRole::OpensVehicles) {
      section = GameSection::Vehicles;
      reading.opens_vehicles = true;
    } else if (role == LineRole::Closes) {
      section = GameSection::None;
    } else if (role == LineRole::Color) {
      reading.color_lines.push_back(i);
    } else if (role == LineRole::Vehicle) {
      reading.vehicle_lines.push_back(i);
    }
    if (section != before) reading.section_changes.push_back({i, section});
  }
  return reading;
}

bool StartsWithDigit(std::string_view line) {
  const std::string_view text = ScanStart(line);
  return !text.empty() && IsDecimalDigit(text.front());
}

GameVehicleLine ReadVehicleLine(int line, std::string_view text) {
  text = ScanStart(text);
  GameVehicleLine vehicle;
  vehicle.line = line;
  vehicle.name = TakeWord(text);
  while (const auto number = ScanInteger(text)) vehicle.numbers.push_back(*number);
  vehicle.stopped_at = TakeWord(text);
  return vehicle;
}

std::string_view VehicleNameOf(std::string_view text) {
  text = ScanStart(text);
  return TakeWord(text);
}

std::optional<GameVehicleLine> FindVehicleLine(const GameReading& reading,
                                               const LineDocument& document, int line) {
  if (!std::ranges::binary_search(reading.vehicle_lines, line)) return std::nullopt;
  return ReadVehicleLine(line, document.LineView(line));
}

int PairsRead(const GameVehicleLine& vehicle) {
  return std::min(static_cast<int>(vehicle.numbers.size()), MaxNumbersPerVehicle) / 2;
}

// One pass over the bytes, since a full check passes over every line of the
// table this way.
bool IsPlainVehicleLine(std::string_view line, std::optional<int> color_count) {
  const std::string_view text = ScanStart(line);
  // Past bytes the game skips at the start (where a comma would be a field
  // of the editor's), the name must run to the first comma, as the editor's
  // first field does.
  if (line.substr(0, line.size() - text.size()).find(',') != std::string_view::npos) return false;
  const std::size_t size = text.size();
  std::size_t at = 0;
  while (at < size && !IsScanBlank(text[at])) ++at;
  if (at == 0 || (at < size && text[at] != ',')) return false;
  // Around each number the game skips blanks only, where the editor trims
  // every byte of code 32 or below: any other such byte makes them part.
  const auto skip_blanks = [&] {
    while (at < size && text[at] != ',' && IsScanBlank(text[at])) ++at;
  };
  int numbers = 0;
  while (at < size) {
    ++at;  // the comma
    skip_blanks();
    const bool negative = at < size && text[at] == '-';
    if (at < size && (text[at] == '-' || text[at] == '+')) ++at;
    if (at == size || !IsDecimalDigit(text[at])) return false;
    const long long magnitude = TakeDigits(text, at);
    skip_blanks();
    if ((at < size && text[at] != ',') || ++numbers > MaxNumbersPerVehicle) return false;
    const bool below_zero = negative && magnitude != 0;
    if (color_count && (below_zero || magnitude >= *color_count)) return false;
  }
  return numbers % 2 == 0;
}

std::optional<int> WholeGameInteger(std::string_view text) {
  const auto number = ScanInteger(text);
  SkipScanBlanks(text);
  if (!text.empty()) return std::nullopt;
  return number;
}

}  // namespace tintwright
