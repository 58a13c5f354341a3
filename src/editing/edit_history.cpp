// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/edit_history.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace tintwright {

StateBesideText StateBesideText::Of(const EditorState& state, const StateBesideText* like) {
  auto palette = like != nullptr && like->Palette != nullptr && *like->Palette == state.Palette
                     ? like->Palette
                     : std::make_shared<const std::vector<Color>>(state.Palette);
  return {state.CarLine, state.ColorInsertLine, state.PaletteCount, std::move(palette),
          state.VehicleLine};
}

void StateBesideText::RestoreTo(EditorState& state) const {
  state.CarLine = CarLine;
  state.ColorInsertLine = ColorInsertLine;
  state.PaletteCount = PaletteCount;
  state.Palette = *Palette;
  state.VehicleLine = VehicleLine;
}

bool operator==(const StateBesideText& a, const StateBesideText& b) {
  static const std::vector<Color> kNoPalette;
  const auto palette = [](const StateBesideText& numbers) -> const std::vector<Color>& {
    return numbers.Palette != nullptr ? *numbers.Palette : kNoPalette;
  };
  return a.CarLine == b.CarLine && a.ColorInsertLine == b.ColorInsertLine &&
         a.PaletteCount == b.PaletteCount && palette(a) == palette(b) &&
         a.VehicleLine == b.VehicleLine;
}

EditHistory::EditHistory(EditorState& state) : state_(state) { state_.document.WatchChanges(this); }

EditHistory::~EditHistory() { state_.document.WatchChanges(nullptr); }

void EditHistory::BeginCommand() {
  recording_ = true;
  text_replaced_ = false;
  open_ = Step{};
  open_.before = StateBesideText::Of(state_, done_ > 0 ? &steps_[done_ - 1].after : nullptr);
  open_.halved_texts_from = state_.document.HalvedTextsSize();
  open_.halved = std::exchange(spare_halved_, {});
}

void EditHistory::EndCommand() {
  recording_ = false;
  Step step = std::exchange(open_, {});
  // A load's own edits (its header line) belong to the loaded text.
  if (std::exchange(text_replaced_, false)) return;
  DropUnchangedLines(step);
  if (step.changes.empty()) return;
  step.after = StateBesideText::Of(state_, &step.before);
  KeepRoomOfDroppedSteps();
  steps_.resize(done_);
  if (saved_ && *saved_ > done_) saved_.reset();
  steps_.push_back(std::move(step));
  ++done_;
  ++revision_;
}

// A pass over a large file records a halved line in five, so the records
// of the steps about to be dropped keep their room for the next command's,
// which spares it growing them again.
void EditHistory::KeepRoomOfDroppedSteps() {
  for (auto step = steps_.begin() + static_cast<std::ptrdiff_t>(done_); step != steps_.end();
       ++step) {
    if (step->halved.capacity() > spare_halved_.capacity()) spare_halved_ = std::move(step->halved);
  }
  spare_halved_.clear();
}

void EditHistory::MarkSaved() { saved_ = done_; }

EditHistory::Span EditHistory::Step::Keep(std::string_view text) {
  const Span span{texts.size(), text.size()};
  texts += text;
  return span;
}

void EditHistory::ReplacingPiece(int index, std::string_view text) {
  if (recording_) open_.changes.push_back({Change::Kind::kReplaced, index, open_.Keep(text), {}});
}

void EditHistory::HalvingBlanks(int index, std::string_view /*text*/, PieceStorage storage) {
  if (!recording_) return;
  std::vector<HalvedLine>& halved = open_.halved;
  const Span kept{halved.size(), 1};
  halved.push_back({static_cast<std::uint32_t>(index), storage});
  if (!open_.changes.empty()) {
    Change& last = open_.changes.back();
    if (last.kind == Change::Kind::kHalved && last.index < index &&
        last.before.offset + last.before.size == kept.offset) {
      last.index = index;
      ++last.before.size;
      return;
    }
  }
  open_.changes.push_back({Change::Kind::kHalved, index, kept, {}});
}

void EditHistory::InsertingPiece(int index) {
  if (recording_) open_.changes.push_back({Change::Kind::kInserted, index, {}, {}});
}

void EditHistory::RemovingPiece(int index, std::string_view text) {
  if (recording_) open_.changes.push_back({Change::Kind::kRemoved, index, open_.Keep(text), {}});
}

void EditHistory::TextReplaced() {
  ++texts_loaded_;
  ++revision_;
  steps_.clear();
  spare_halved_ = {};
  done_ = 0;
  saved_ = 0;
  open_.changes.clear();
  text_replaced_ = recording_;
}

// A command may write a line back as it was (a pair delete that found
// nothing) or write one line twice. Only when every change replaced a line
// in place do the indices stay put, so that each line's first record holds
// its text from before the command and can be compared with the text now.
// Commands that insert or remove lines, or halve blank runs, always change
// the text.
void EditHistory::DropUnchangedLines(Step& step) const {
  const bool in_place =
      std::all_of(step.changes.begin(), step.changes.end(),
                  [](const Change& change) { return change.kind == Change::Kind::kReplaced; });
  if (!in_place) return;
  std::unordered_set<int> seen;
  std::vector<Change> kept;
  for (const Change& change : step.changes) {
    if (seen.insert(change.index).second &&
        step.View(change.before) != state_.document.LineView(change.index)) {
      kept.push_back(change);
    }
  }
  step.changes = std::move(kept);
}

void EditHistory::UndoChange(Step& step, Change& change) {
  LineDocument& document = state_.document;
  const bool after_read =
      change.kind == Change::Kind::kReplaced || change.kind == Change::Kind::kInserted;
  if (after_read && !step.after_kept) {
    change.after = step.Keep(document.LineView(change.index));
  }
  switch (change.kind) {
    case Change::Kind::kReplaced:
      document.ReplacePiece(change.index, step.View(change.before));
      return;
    case Change::Kind::kHalved: {
      const auto lines = step.Halved(change.before);
      for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        document.UnhalvePiece(static_cast<int>(line->index), line->storage);
      }
      return;
    }
    case Change::Kind::kInserted:
      document.RemovePiece(change.index);
      return;
    case Change::Kind::kRemoved:
      document.InsertPiece(change.index, std::string(step.View(change.before)));
      return;
  }
}

void EditHistory::RedoChange(const Step& step, const Change& change) {
  LineDocument& document = state_.document;
  switch (change.kind) {
    case Change::Kind::kReplaced:
      document.ReplacePiece(change.index, step.View(change.after));
      return;
    case Change::Kind::kHalved:
      // Forwards, as the command halved them, so the halved texts land
      // where they did.
      for (const HalvedLine& line : step.Halved(change.before)) {
        document.HalveBlanks(static_cast<int>(line.index));
      }
      return;
    case Change::Kind::kInserted:
      document.InsertPiece(change.index, std::string(step.View(change.after)));
      return;
    case Change::Kind::kRemoved:
      document.RemovePiece(change.index);
      return;
  }
}

Replayed EditHistory::Replay(Step& step, bool undo) {
  const bool was_recording = std::exchange(recording_, false);
  if (undo) {
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
      UndoChange(step, *change);
    }
    // No piece uses the texts the step's halvings stored any more, and the
    // steps after it have dropped theirs.
    state_.document.DropHalvedTexts(step.halved_texts_from);
    step.after_kept = true;
    step.before.RestoreTo(state_);
  } else {
    step.halved_texts_from = state_.document.HalvedTextsSize();
    for (const Change& change : step.changes) RedoChange(step, change);
    step.after.RestoreTo(state_);
  }
  recording_ = was_recording;
  return {true, OnlyLine(step)};
}

// The one line a step rewrote, when it moved none and rewrote no other.
std::optional<int> EditHistory::OnlyLine(const Step& step) {
  if (step.changes.size() != 1) return std::nullopt;
  const Change& change = step.changes.front();
  if (change.kind == Change::Kind::kReplaced) return change.index;
  if (change.kind != Change::Kind::kHalved) return std::nullopt;
  const bool alone = change.before.size == 1;
  return alone ? std::optional<int>(change.index) : std::nullopt;
}

// A colour edit inserts or removes its palette line; a pair edit rewrites
// one vehicle line, whose text after the step is the document's while the
// step is in it, and kept by the step once it was undone.
StepSummary EditHistory::Summary(const Step& step, bool in_text) const {
  using Kind = Change::Kind;
  for (const Change& change : step.changes) {
    if (change.kind == Kind::kInserted) {
      return {StepSummary::Kind::kColorAdded, {}, change.index - PaletteFirstLine};
    }
    if (change.kind == Kind::kRemoved) {
      return {StepSummary::Kind::kColorDeleted, {}, change.index - PaletteFirstLine};
    }
  }
  const bool all_halved =
      std::all_of(step.changes.begin(), step.changes.end(),
                  [](const Change& change) { return change.kind == Kind::kHalved; });
  if (all_halved) return {StepSummary::Kind::kBlanksHalved, {}, 0};
  if (step.changes.size() != 1) return {};
  const Change& only = step.changes.front();
  const std::string_view after =
      in_text ? state_.document.LineView(only.index) : step.View(only.after);
  return SummaryOfPairEdit(step.View(only.before), after);
}

std::optional<StepSummary> EditHistory::NextUndo() const {
  if (done_ == 0) return std::nullopt;
  return Summary(steps_[done_ - 1], true);
}

std::optional<StepSummary> EditHistory::NextRedo() const {
  if (done_ == steps_.size()) return std::nullopt;
  return Summary(steps_[done_], false);
}

Replayed EditHistory::Undo() {
  if (done_ == 0) return {};
  --done_;
  ++revision_;
  return Replay(steps_[done_], true);
}

Replayed EditHistory::Redo() {
  if (done_ == steps_.size()) return {};
  ++done_;
  ++revision_;
  return Replay(steps_[done_ - 1], false);
}

}  // namespace tintwright
