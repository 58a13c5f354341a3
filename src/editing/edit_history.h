// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/editor_state.h"
#include "document/line_changes.h"
#include "editing/step_summary.h"

namespace tintwright {

// The editor's state beside the text, as a command left it: the layout
// numbers and the palette, derived from the text, and the chosen vehicle's
// line, which palette edits above it move. Restoring them spares an undo the
// rebuild, which reads the whole text.
struct StateBesideText {
  int CarLine = 0;
  int ColorInsertLine = 0;
  int PaletteCount = 0;
  // Shared between the steps that left the palette as it was, since most
  // commands do and a palette can be long.
  std::shared_ptr<const std::vector<Color>> Palette;
  int VehicleLine = 0;

  // Those of `state`, sharing `like`'s palette when it is the same.
  static StateBesideText Of(const EditorState& state, const StateBesideText* like = nullptr);
  void RestoreTo(EditorState& state) const;

  friend bool operator==(const StateBesideText& a, const StateBesideText& b);
};

// What an undo or a redo did, so the window reads again only what moved.
struct Replayed {
  bool done = false;            // there was a step to take back or do again
  std::optional<int> one_line;  // the only line it rewrote, when it moved none
};

// The commands that changed the document, one step each, so they can be
// taken back and done again byte for byte. A step keeps only what its
// command changed: the text of each line it replaced or removed, where the
// document still holds the text of each line it halved, where it inserted
// lines, and the state beside the text before and after. Lines changed are
// learnt from the document as they change, so neither recording nor
// replaying a step reads any line the command did not touch. A step's
// records share one block, since a blank-run pass can change a line in five.
class EditHistory : private LineChanges {
 public:
  // Watches `state`'s document until destroyed; `state` outlives it.
  explicit EditHistory(EditorState& state);
  ~EditHistory() override;
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // Around every command. One that changed the text becomes a step and
  // drops the steps that could have been redone; one that changed nothing
  // leaves the history as it was; one that assigned a whole new text (a
  // load) starts a new history there, with the new text as saved. A command
  // that fails part-way is a step of what it changed before failing.
  void BeginCommand();
  void EndCommand();

  Replayed Undo();
  Replayed Redo();

  // What the next undo would take back and the next redo would do again;
  // nothing when there is no such step. Reads at most the one line a pair
  // edit rewrote.
  std::optional<StepSummary> NextUndo() const;
  std::optional<StepSummary> NextRedo() const;
  // Changes with every step added, undone or redone and every load, so what
  // NextUndo and NextRedo say is read again only then.
  std::size_t Revision() const { return revision_; }

  // The text now is the one in the file.
  void MarkSaved();
  // How many whole new texts (loads) the document was given, so the window
  // can tell a load that failed before reading the file from one that
  // replaced the text and then failed.
  std::size_t TextsLoaded() const { return texts_loaded_; }
  // Whether the history stands away from where the text was last loaded or
  // saved, so the file on disk lacks what was done or undone since.
  bool Modified() const { return saved_ != done_; }

 private:
  // Part of a step's texts, or of its halved lines.
  struct Span {
    std::size_t offset = 0;
    std::size_t size = 0;
  };
  // One piece changed: its text before (none for an insert) and after (none
  // for a removal). The text after is read from the document at the first
  // undo, since until then the document holds it.
  //
  // The lines a blank-run pass halves, one after another and each once, are
  // one change instead, since a pass can halve a line in five: `before`
  // spans their HalvedLine records, twelve bytes where a line's text would
  // take tens, and `index` is the last of them. The document stored the halved texts
  // elsewhere, so an undo only points the pieces back, without reading or
  // writing a line, and drops the halved texts; a redo halves the runs
  // again.
  struct Change {
    enum class Kind { kReplaced, kHalved, kInserted, kRemoved };
    Kind kind;
    int index;
    Span before;
    Span after;
  };
  // A line a blank-run pass halved, and where the document keeps the text
  // it had.
  struct HalvedLine {
    std::uint32_t index;
    PieceStorage storage;
  };
  struct Step {
    std::vector<Change> changes;  // in the order the command made them
    std::string texts;
    std::vector<HalvedLine> halved;
    bool after_kept = false;
    // What the document's store of halved texts held when the step began.
    std::size_t halved_texts_from = 0;
    StateBesideText before;
    StateBesideText after;

    Span Keep(std::string_view text);
    std::string_view View(Span span) const { return {texts.data() + span.offset, span.size}; }
    std::span<const HalvedLine> Halved(Span span) const {
      return std::span<const HalvedLine>(halved).subspan(span.offset, span.size);
    }
  };

  void ReplacingPiece(int index, std::string_view text) override;
  void HalvingBlanks(int index, std::string_view text, PieceStorage storage) override;
  void InsertingPiece(int index) override;
  void RemovingPiece(int index, std::string_view text) override;
  void TextReplaced() override;

  void DropUnchangedLines(Step& step) const;
  void KeepRoomOfDroppedSteps();
  static std::optional<int> OnlyLine(const Step& step);
  StepSummary Summary(const Step& step, bool in_text) const;
  void UndoChange(Step& step, Change& change);
  void RedoChange(const Step& step, const Change& change);
  Replayed Replay(Step& step, bool undo);

  EditorState& state_;
  std::vector<Step> steps_;
  std::size_t done_ = 0;  // steps_[0..done_) are in the text
  // Where done_ stood when the text was last loaded or saved; none once the
  // steps that led there were dropped.
  std::optional<std::size_t> saved_ = 0;
  bool recording_ = false;
  bool text_replaced_ = false;
  std::size_t texts_loaded_ = 0;
  std::size_t revision_ = 0;
  Step open_;
  std::vector<HalvedLine> spare_halved_;  // empty, with the room of a dropped step's
};

}  // namespace tintwright
