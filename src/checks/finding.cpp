// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks/finding.h"

namespace tintwright {
namespace {

using std::to_string;

// Turns a finding into an English sentence. FindingText lets std::visit pick the overload of
// English for the kind that the finding holds, and CheckerLine puts file and line number before
// the result. The overloads share small helpers for phrases, plurals and quotes, so that related
// findings read alike. Nothing is checked or looked up here: names and numbers come from the
// finding. A new kind needs an overload of its own, or the visit does not compile.
std::string PairRange(int first, int last) {
  if (first == last) return "pair " + to_string(first);
  return "pairs " + to_string(first) + " to " + to_string(last);
}

// Only exactly 1 is singular, so 0 gives "0 pairs".
std::string PairsText(int pairs) { return to_string(pairs) + (pairs == 1 ? " pair" : " pairs"); }

std::string ColorsText(int colors) {
  return to_string(colors) + (colors == 1 ? " colour" : " colours");
}

// The common opening of the four sentences about a new colour. It ends without punctuation because
// each caller goes on with its own.
std::string Announced(int announced) {
  return "a colour added now goes in here, announced as " + to_string(announced);
}

// What a finding that stands for a whole table's lines leaves out.
std::string Unlisted(int unlisted) {
  // The text begins with "; " so that it can be added straight to a complete sentence, and a count
  // of 0 leaves that sentence unchanged.
  if (unlisted == 0) return {};
  if (unlisted == 1) return "; the 1 finding on its lines is left out";
  return "; the " + to_string(unlisted) + " findings on its lines are left out";
}

// Ends in a blank, ready for the pair's number. There is no default case, so a compiler that
// checks switches over enums can point out an enumerator that was not handled.
std::string WhichNumbers(found::PairNumber which) {
  switch (which) {
    case found::PairNumber::First:
      return "the first number of pair ";
    case found::PairNumber::Second:
      return "the second number of pair ";
    case found::PairNumber::Both:
      break;
  }
  return "both numbers of pair ";
}

// The verb has to agree with the subject from WhichNumbers: "the first number of pair 3 names
// colour 200", but "both numbers of pair 3 name colour 200".
std::string NamesColour(found::PairNumber which) {
  return which == found::PairNumber::Both ? " name colour " : " names colour ";
}

std::string TakenFor(const std::string& vehicle) {
  return "the editor takes this line for " + Quoted(vehicle);
}

struct English {
  std::string operator()(const found::AnotherGame& f) const {
    return "the table appears to be for another game: " + to_string(f.known) +
           " of the lines the editor takes for its " + to_string(f.box) +
           " vehicles name a vehicle of this game" + Unlisted(f.unlisted);
  }
  // Here `known` is counted out of `lines`, the table's own vehicle lines, and `box` is given
  // beside it for comparison; for AnotherGame it is counted out of `box`.
  std::string operator()(const found::EarlierGame& f) const {
    return "the table appears to be for an earlier game of the series: " + to_string(f.known) +
           " of its " + to_string(f.lines) +
           " vehicle lines name a vehicle of this game, which has " + to_string(f.box) +
           Unlisted(f.unlisted);
  }
  std::string operator()(const found::NoCarLine&) const {
    return "no line reads exactly 'car': the editor finds no colours and no vehicles";
  }
  std::string operator()(const found::NoColorSection&) const {
    return "no line opens a colour section ('col'): the game reads no colours";
  }
  std::string operator()(const found::HeaderOverColorSection&) const {
    return "the editor writes its header line over line 1, where the colours below need 'col': "
           "the game then reads no colours";
  }
  std::string operator()(const found::NoVehicleSection&) const {
    return "no line opens a vehicle section ('car'): the game reads no vehicles";
  }
  // The error text is appended as it is, so it has to read as the end of this sentence.
  std::string operator()(const found::UnreadableColor& f) const {
    return "the editor cannot read colour " + to_string(f.color) + ": " + f.error;
  }
  // Only the editor's count carries the noun: 1 against 2 gives "counts 1 colour before this line,
  // the game reads 2".
  std::string operator()(const found::ColorCount& f) const {
    return "the editor counts " + ColorsText(f.editor) + " before this line, the game reads " +
           to_string(f.game);
  }
  std::string operator()(const found::ColorOnOtherLine& f) const {
    return "the editor reads colour " + to_string(f.color) +
           " from this line, the game from line " + to_string(f.game_line);
  }
  std::string operator()(const found::NewColorUnread& f) const {
    return Announced(f.announced) + ", but the game will not read it as a colour";
  }
  std::string operator()(const found::NewColorNumbered& f) const {
    return Announced(f.announced) + "; the game numbers it " + to_string(f.number) +
           ", so a pair naming " + to_string(f.announced) + " does not show it in the game";
  }
  // The case of a single colour moving. With `number` 5, the game's colour 5 becomes 6 and the new
  // one takes its place, so vehicles painted 5 change.
  std::string operator()(const found::NewColorMovesLast& f) const {
    return Announced(f.announced) + "; the game numbers it " + to_string(f.number) +
           " and moves its colour " + to_string(f.number) + " to " + to_string(f.number + 1) +
           ", so in the game vehicles painted " + to_string(f.number) + " get the new colour";
  }
  // With `number` 5 and `last` 8, the game's colours 5 to 8 become 6 to 9. Vehicles painted 5 get
  // the new colour, and those painted 6 to 9 get what was 5 to 8, hence the + 1 at both ends.
  std::string operator()(const found::NewColorMovesColors& f) const {
    return Announced(f.announced) + "; the game numbers it " + to_string(f.number) +
           " and moves its colours " + to_string(f.number) + " to " + to_string(f.last) +
           " up by one, so in the game vehicles painted " + to_string(f.number) +
           " get the new colour and those painted " + to_string(f.number + 1) + " to " +
           to_string(f.last + 1) + " the colour one number lower";
  }
  // `first` and `last` are the ends of a run of vehicles; when they are equal, one name is enough.
  std::string operator()(const found::VehiclesMissing& f) const {
    std::string text = "the table ends here: the editor has no line for " + Quoted(f.first);
    if (f.last != f.first) text += " to " + Quoted(f.last);
    return text;
  }
  std::string operator()(const found::NoVehicleRead& f) const {
    return TakenFor(f.vehicle) + ", but the game reads no vehicle here";
  }
  // Three names meet here: `vehicle` is what the editor takes the line for, `named` the name the
  // game does not know, and `game_name` the one it uses instead.
  std::string operator()(const found::BoxNameUnknownToGame& f) const {
    return TakenFor(f.vehicle) + ", but the game knows no vehicle " + Quoted(f.named) +
           ": it names that vehicle " + Quoted(f.game_name);
  }
  std::string operator()(const found::OtherVehicle& f) const {
    return TakenFor(f.vehicle) + ", but it names " + Quoted(f.named);
  }
  // The ignored pairs begin right after the last one read: 15 read of 17 gives "pairs 16 to 17",
  // and 15 of 16 gives "pair 16". `read` must be below `numbered`, or the range would run
  // backwards.
  std::string operator()(const found::PairsOverLimit& f) const {
    return "the game reads " + to_string(f.read) + " of the " + to_string(f.numbered) +
           " pairs on this line and ignores " + PairRange(f.read + 1, f.numbered);
  }
  // Counts as PairsOverLimit does, but up to `listed`, and names the word that ended the reading.
  std::string operator()(const found::StopsAtWord& f) const {
    return "the game stops reading at " + Quoted(f.word) + " and ignores " +
           PairRange(f.read + 1, f.listed);
  }
  std::string operator()(const found::ColorNotInGame& f) const {
    return WhichNumbers(f.which) + to_string(f.pair) + NamesColour(f.which) + to_string(f.color) +
           ", which the game's " + to_string(f.game_colors) + " colours do not include";
  }
  // The editor's side is text and the game's side is numbers. With a second field the two are
  // joined before quoting, so "4" and "5 6" appear as '4,5 6'; without one, the sentence says so.
  std::string operator()(const found::PairTakenOtherwise& f) const {
    // Quoted, since the editor's fields may hold blanks and further numbers.
    const std::string taken = f.editor_second ? Quoted(f.editor_first + "," + *f.editor_second)
                                              : Quoted(f.editor_first) + " and no second number";
    return "the editor takes " + taken + " for pair " + to_string(f.pair) +
           " here, the game reads " + to_string(f.game_first) + "," + to_string(f.game_second);
  }
  std::string operator()(const found::PairCountOtherwise& f) const {
    return "the editor takes " + PairsText(f.listed) + " from this line, the game reads " +
           to_string(f.read);
  }
};

}  // namespace

std::string FindingText(const Finding& finding) { return std::visit(English{}, finding.kind); }

// Gives the file:line: message form familiar from compilers, for example "table.dat:12: " followed
// by the sentence.
std::string CheckerLine(std::string_view file, const Finding& finding) {
  std::string line(file);
  line += ':' + to_string(finding.line) + ": " + FindingText(finding);
  return line;
}

// Built by appending: GCC 12 at -O3 takes "'" + std::string(...) for an
// overlapping copy and fails the Release build (-Wrestrict).
std::string Quoted(std::string_view word) {
  // The word is copied unchanged between the quotes, so an empty one still shows, as ''.
  std::string quoted = "'";
  quoted += word;
  quoted += '\'';
  return quoted;
}

}  // namespace tintwright
