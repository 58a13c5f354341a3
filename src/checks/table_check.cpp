// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/table_check.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <variant>

#include "checks/palette_findings.h"
#include "checks/vehicle_findings.h"

namespace tintwright {
namespace {

bool HasCarLine(const EditorState& state) {
  return state.document.LineView(state.CarLine) == "car";
}

// What a line does to the reading as a whole: its role, with the roles that
// change nothing taken as one. A rewrite that keeps it leaves every other
// line's reading as it was.
LineRole EffectOf(LineRole role) { return role == LineRole::Outside ? LineRole::Skipped : role; }

// The effect the reading has on record for the line.
LineRole RecordedEffect(const GameReading& game, int line) {
  if (std::ranges::binary_search(game.vehicle_lines, line)) return LineRole::Vehicle;
  if (std::ranges::binary_search(game.color_lines, line)) return LineRole::Color;
  if (!std::ranges::binary_search(game.section_changes, line, {},
                                  &GameReading::SectionChange::line)) {
    return LineRole::Skipped;
  }
  switch (game.SectionAt(line + 1)) {
    case GameSection::Colors:
      return LineRole::OpensColors;
    case GameSection::Vehicles:
      return LineRole::OpensVehicles;
    case GameSection::None:
      break;
  }
  return LineRole::Closes;
}

// The findings of one line, which they number from 1. Iterators rather than
// std::ranges::equal_range's subrange, which clang 14 cannot form over this
// standard library's vectors.
auto FindingsOfLine(std::vector<Finding>& findings, int line) {
  const int number = line + 1;
  const auto first =
      std::lower_bound(findings.begin(), findings.end(), number,
                       [](const Finding& finding, int wanted) { return finding.line < wanted; });
  const auto last =
      std::upper_bound(first, findings.end(), number,
                       [](int wanted, const Finding& finding) { return wanted < finding.line; });
  return std::pair(first, last);
}

void SetUnlisted(Finding& leading, int unlisted) {
  if (auto* other = std::get_if<found::AnotherGame>(&leading.kind)) other->unlisted = unlisted;
  if (auto* earlier = std::get_if<found::EarlierGame>(&leading.kind)) earlier->unlisted = unlisted;
}

}  // namespace

void TableCheck::Reload(const EditorState& state) {
  game_ = ReadAsTheGame(state.document);
  line_count_ = state.document.LineCount();
  CheckWholeTable(state);
  CheckPalette(state);
  vehicle_line_findings_.clear();
  for (const int line : game_.vehicle_lines) {
    AddVehicleLineFindings(state.document, game_, line, vehicle_line_findings_);
  }
}

void TableCheck::LineChanged(const EditorState& state, int line) {
  const LineRole now = RoleOfLine(game_.SectionAt(line), state.document.LineView(line));
  if (state.document.LineCount() != line_count_ || EffectOf(now) != RecordedEffect(game_, line)) {
    Reload(state);
    return;
  }
  CheckWholeTable(state);
  const bool palette_line =
      line >= PaletteFirstLine && line < PaletteFirstLine + state.PaletteCount;
  if (line == state.CarLine) {
    CheckPalette(state);
  } else if (palette_line) {
    CheckPaletteLine(state, line);
  }
  if (now == LineRole::Vehicle) CheckVehicleLine(state.document, line);
}

std::vector<Finding> TableCheck::Findings() const {
  std::vector<Finding> findings = table_findings_;
  if (for_other_game_) {
    SetUnlisted(findings.front(),
                static_cast<int>(palette_findings_.size() + position_findings_.size() +
                                 vehicle_line_findings_.size()));
    return findings;
  }
  findings.insert(findings.end(), palette_findings_.begin(), palette_findings_.end());
  findings.insert(findings.end(), position_findings_.begin(), position_findings_.end());
  std::ranges::stable_sort(findings, {}, &Finding::line);
  std::vector<Finding> merged;
  merged.reserve(findings.size() + vehicle_line_findings_.size());
  std::ranges::merge(findings, vehicle_line_findings_, std::back_inserter(merged), {},
                     &Finding::line, &Finding::line);
  return merged;
}

std::optional<GameVehicleLine> TableCheck::VehicleAt(const LineDocument& document, int line) const {
  return FindVehicleLine(game_, document, line);
}

void TableCheck::CheckWholeTable(const EditorState& state) {
  table_findings_.clear();
  position_findings_.clear();
  const bool has_car_line = HasCarLine(state);
  const bool reads_vehicles = has_car_line && game_.opens_vehicles;
  const auto another_game = reads_vehicles ? AnotherGameFinding(state, game_) : std::nullopt;
  const auto earlier_game =
      reads_vehicles && !another_game ? EarlierGameFinding(state, game_) : std::nullopt;
  for_other_game_ = another_game || earlier_game;
  if (another_game) table_findings_.push_back(*another_game);
  if (earlier_game) table_findings_.push_back(*earlier_game);
  if (!has_car_line) {
    table_findings_.push_back({WholeTableLine, found::NoCarLine{}});
  }
  if (!game_.opens_colors) {
    // The earlier game's tables have "col" on line 1 and their first colour
    // right below it, on the line after the header.
    const bool under_header =
        state.document.LineCount() > 1 && StartsWithDigit(state.document.LineView(1));
    table_findings_.push_back({WholeTableLine, under_header
                                                   ? FindingKind(found::HeaderOverColorSection{})
                                                   : FindingKind(found::NoColorSection{})});
  }
  if (!game_.opens_vehicles) {
    table_findings_.push_back({WholeTableLine, found::NoVehicleSection{}});
  }
  if (has_car_line) AddVehiclePositionFindings(state, game_, position_findings_);
}

void TableCheck::CheckPalette(const EditorState& state) {
  palette_findings_.clear();
  if (HasCarLine(state)) AddPaletteFindings(state, game_, palette_findings_);
}

// A palette line rewritten without changing its role leaves the colour
// numbers as they were; only whether the editor reads it can change. Its
// finding stands among the unreadable lines' ones, which come first.
void TableCheck::CheckPaletteLine(const EditorState& state, int line) {
  const auto unreadable = [](const Finding& finding) {
    return std::holds_alternative<found::UnreadableColor>(finding.kind);
  };
  const auto end = std::find_if_not(palette_findings_.begin(), palette_findings_.end(), unreadable);
  const auto at =
      std::lower_bound(palette_findings_.begin(), end, line + 1,
                       [](const Finding& finding, int wanted) { return finding.line < wanted; });
  const auto kept = at != end && at->line == line + 1 ? palette_findings_.erase(at) : at;
  if (!HasCarLine(state)) return;
  if (auto finding = UnreadableColorFinding(state, line)) {
    palette_findings_.insert(kept, std::move(*finding));
  }
}

void TableCheck::CheckVehicleLine(const LineDocument& document, int line) {
  std::vector<Finding> found;
  AddVehicleLineFindings(document, game_, line, found);
  const auto old = FindingsOfLine(vehicle_line_findings_, line);
  const auto at = vehicle_line_findings_.erase(old.first, old.second);
  vehicle_line_findings_.insert(at, found.begin(), found.end());
}

std::vector<Finding> CheckTable(const EditorState& state) {
  TableCheck check;
  check.Reload(state);
  return check.Findings();
}

}  // namespace tintwright
