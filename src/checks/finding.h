// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tintwright {

// What a finding says, as a kind and the values it names, so that the
// checker's English and the window's Russian are two renderings of one
// record: each renderer visits every kind, and a kind added here without a
// text in either fails to compile. Numbers of lines are 1-based; names and
// words are the file's bytes.
namespace found {

// Most lines the editor takes for its vehicles name vehicles of another
// game; `known` of the lines it takes for its `box` vehicles name one of
// this game. `unlisted` findings on the table's lines follow from that and
// are left out.
struct AnotherGame {
  int known = 0;
  int box = 0;
  int unlisted = 0;
  friend bool operator==(const AnotherGame&, const AnotherGame&) = default;
};
// The game reads `lines` vehicle lines, too few for this game's `box`, and
// `known` of them name one of this game's vehicles: a table of the earlier
// game of the series. `unlisted` as above.
struct EarlierGame {
  int known = 0;
  int lines = 0;
  int box = 0;
  int unlisted = 0;
  friend bool operator==(const EarlierGame&, const EarlierGame&) = default;
};
struct NoCarLine {
  friend bool operator==(const NoCarLine&, const NoCarLine&) = default;
};
struct NoColorSection {
  friend bool operator==(const NoColorSection&, const NoColorSection&) = default;
};
// No line opens a colour section, and line 2 starts with a number as colour
// lines do: the "col" above it stood on line 1, where the earlier game's
// tables have it, and the load wrote the editor's header line over it.
struct HeaderOverColorSection {
  friend bool operator==(const HeaderOverColorSection&, const HeaderOverColorSection&) = default;
};
struct NoVehicleSection {
  friend bool operator==(const NoVehicleSection&, const NoVehicleSection&) = default;
};
// The load's error text for a palette line the editor cannot read, and the
// field it quotes when that is one that is no number; none when the line
// lacks a field.
struct UnreadableColor {
  int color = 0;
  std::string error;
  std::optional<std::string> not_a_number;
  friend bool operator==(const UnreadableColor&, const UnreadableColor&) = default;
};
struct ColorCount {
  int editor = 0;
  int game = 0;
  friend bool operator==(const ColorCount&, const ColorCount&) = default;
};
// The first colour the game reads from another line; every later one follows.
struct ColorOnOtherLine {
  int color = 0;
  int game_line = 0;
  friend bool operator==(const ColorOnOtherLine&, const ColorOnOtherLine&) = default;
};
// A colour added now, announced as `announced`, lands outside the game's
// colour section.
struct NewColorUnread {
  int announced = 0;
  friend bool operator==(const NewColorUnread&, const NewColorUnread&) = default;
};
// The game numbers a colour added now `number` and moves none of its own.
struct NewColorNumbered {
  int announced = 0;
  int number = 0;
  friend bool operator==(const NewColorNumbered&, const NewColorNumbered&) = default;
};
// ...and moves its colour `number`, its last, one up.
struct NewColorMovesLast {
  int announced = 0;
  int number = 0;
  friend bool operator==(const NewColorMovesLast&, const NewColorMovesLast&) = default;
};
// ...and moves its colours `number` to `last` one up.
struct NewColorMovesColors {
  int announced = 0;
  int number = 0;
  int last = 0;
  friend bool operator==(const NewColorMovesColors&, const NewColorMovesColors&) = default;
};
// The table ends before the lines of the box's vehicles `first` to `last`
// (the same name when only the last one is missing).
struct VehiclesMissing {
  std::string first;
  std::string last;
  friend bool operator==(const VehiclesMissing&, const VehiclesMissing&) = default;
};
// The editor takes the line for the box's `vehicle`; the game reads none there.
struct NoVehicleRead {
  std::string vehicle;
  friend bool operator==(const NoVehicleRead&, const NoVehicleRead&) = default;
};
// ...the line names the box's own shortened name, which the game does not
// know: it calls that vehicle `game_name`.
struct BoxNameUnknownToGame {
  std::string vehicle;
  std::string named;
  std::string game_name;
  friend bool operator==(const BoxNameUnknownToGame&, const BoxNameUnknownToGame&) = default;
};
// ...the line names `named` instead.
struct OtherVehicle {
  std::string vehicle;
  std::string named;
  friend bool operator==(const OtherVehicle&, const OtherVehicle&) = default;
};
// The game reads `read` of the `numbered` pairs and ignores the rest.
struct PairsOverLimit {
  int read = 0;
  int numbered = 0;
  friend bool operator==(const PairsOverLimit&, const PairsOverLimit&) = default;
};
// The game stops at `word` after `read` pairs; the editor lists `listed`.
struct StopsAtWord {
  std::string word;
  int read = 0;
  int listed = 0;
  friend bool operator==(const StopsAtWord&, const StopsAtWord&) = default;
};
// Which of a pair's two numbers a finding means.
enum class PairNumber { First, Second, Both };
struct ColorNotInGame {
  int pair = 0;
  PairNumber which = PairNumber::First;
  int color = 0;
  int game_colors = 0;
  friend bool operator==(const ColorNotInGame&, const ColorNotInGame&) = default;
};
// The editor's pair `pair` is the two fields as written (a line that ends in
// a comma leaves its last pair without a second); the game's its numbers.
struct PairTakenOtherwise {
  int pair = 0;
  std::string editor_first;
  std::optional<std::string> editor_second;
  int game_first = 0;
  int game_second = 0;
  friend bool operator==(const PairTakenOtherwise&, const PairTakenOtherwise&) = default;
};
struct PairCountOtherwise {
  int listed = 0;
  int read = 0;
  friend bool operator==(const PairCountOtherwise&, const PairCountOtherwise&) = default;
};

}  // namespace found

using FindingKind =
    std::variant<found::AnotherGame, found::EarlierGame, found::NoCarLine, found::NoColorSection,
                 found::HeaderOverColorSection, found::NoVehicleSection, found::UnreadableColor,
                 found::ColorCount, found::ColorOnOtherLine, found::NewColorUnread,
                 found::NewColorNumbered, found::NewColorMovesLast, found::NewColorMovesColors,
                 found::VehiclesMissing, found::NoVehicleRead, found::BoxNameUnknownToGame,
                 found::OtherVehicle, found::PairsOverLimit, found::StopsAtWord,
                 found::ColorNotInGame, found::PairTakenOtherwise, found::PairCountOtherwise>;

// One way in which the editor and the game read the table differently.
struct Finding {
  int line = 0;  // 1-based, as a user counts lines
  FindingKind kind;

  friend bool operator==(const Finding&, const Finding&) = default;
};

// Findings about the whole table stand on its first line.
inline constexpr int WholeTableLine = 1;

// The checker's words for a finding, in English; names and words quoted
// from the file keep its bytes.
std::string FindingText(const Finding& finding);

// The checker's line for a finding in `file`, in the form compilers use so
// that editors jump to it: "FILE:LINE: text".
std::string CheckerLine(std::string_view file, const Finding& finding);

// A name or word as the checker's findings quote it: 'word'.
std::string Quoted(std::string_view word);

}  // namespace tintwright
