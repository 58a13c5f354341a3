// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the edit history, each case a short session on the sample
// table: which commands become steps, what undo and redo give back, and
// when the text counts as modified.
#include "editing/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/document_file.h"
#include "editing/combinations.h"
#include "editing/palette_colors.h"
#include "editing/sample_table.h"
#include "editing/scripted_prompts.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

constexpr int kBanshee = 4;

enum class Act {
  kAddPair,           // "1,2" added to banshee, answered Yes
  kAddOtherPair,      // "3,4" added to banshee, answered Yes
  kCancelledPair,     // a pair add answered Cancel
  kDeleteAbsentPair,  // a pair delete that finds nothing and writes the line back
  kDeletePair,        // "1,2" deleted from banshee, answered Yes
  kAddColour,         // a colour added, answered Yes, with its blank-run pass
  kDeleteColour,      // the last colour deleted
  kRefusedColour,     // a delete of a game colour: only the blank-run pass
  kUndo,
  kRedo,
  kSave,
  kLoad,
};

struct Case {
  const char* name;
  std::vector<Act> acts;
  bool modified;
  int undoable;  // steps an undo can still take back
  int redoable;  // steps a redo can still do again
};

class Session {
 public:
  Session() { ListCombinations(state_, kBanshee); }

  void Run(Act act) {
    history_.BeginCommand();
    switch (act) {
      case Act::kAddPair:
        Answered(true, [&](Prompts& p) { AddTypedCombination(state_, p, kBanshee, "1", "2"); });
        break;
      case Act::kAddOtherPair:
        Answered(true, [&](Prompts& p) { AddTypedCombination(state_, p, kBanshee, "3", "4"); });
        break;
      case Act::kCancelledPair:
        Answered(false, [&](Prompts& p) { AddTypedCombination(state_, p, kBanshee, "1", "2"); });
        break;
      case Act::kDeleteAbsentPair:
        state_.PickedFirst = "90";
        state_.PickedSecond = "91";
        Answered(true, [&](Prompts& p) { DeletePickedCombination(state_, p, kBanshee); });
        break;
      case Act::kDeletePair:
        state_.PickedFirst = "1";
        state_.PickedSecond = "2";
        Answered(true, [&](Prompts& p) { DeletePickedCombination(state_, p, kBanshee); });
        break;
      case Act::kAddColour:
        Answered(true, [&](Prompts& p) { AddTypedColor(state_, p, "1", "2", "3"); });
        break;
      case Act::kDeleteColour: {
        ScriptedPrompts none;
        DeleteTypedColor(state_, none, std::to_string(state_.PaletteCount - 1));
        break;
      }
      case Act::kRefusedColour: {
        ScriptedPrompts none;
        DeleteTypedColor(state_, none, "3");
        break;
      }
      case Act::kUndo:
        history_.Undo();
        break;
      case Act::kRedo:
        history_.Redo();
        break;
      case Act::kSave:
        SaveDocument(state_.document, folder_.File("saved.dat"));
        history_.MarkSaved();
        break;
      case Act::kLoad:
        LoadDocument(state_, kSampleTable);
        break;
    }
    history_.EndCommand();
  }

  EditorState& State() { return state_; }
  EditHistory& History() { return history_; }

 private:
  template <typename Command>
  void Answered(bool yes, Command command) {
    ScriptedPrompts prompts({yes});
    command(prompts);
  }

  TempFolder folder_;
  EditorState state_ = LoadedSampleTable();
  EditHistory history_{state_};
};

// Counted by doing them: every redo, then every undo.
void ExpectSteps(Session& session, int undoable, int redoable) {
  int redone = 0;
  while (session.History().Redo().done) ++redone;
  int undone = 0;
  while (session.History().Undo().done) ++undone;
  EXPECT_EQ(redone, redoable);
  EXPECT_EQ(undone - redone, undoable);
}

TEST(EditHistory, FollowsTheRulesOfEachSession) {
  using enum Act;
  const Case cases[] = {
      {"nothing done", {}, false, 0, 0},
      {"a pair add is a step", {kAddPair}, true, 1, 0},
      {"a cancelled add is no step", {kCancelledPair}, false, 0, 0},
      {"a delete that finds nothing is no step", {kDeleteAbsentPair}, false, 0, 0},
      {"a refused colour delete with no double blanks is no step", {kRefusedColour}, false, 0, 0},
      {"a colour add is one step", {kAddColour}, true, 1, 0},
      {"a colour delete is one step", {kAddColour, kDeleteColour}, true, 2, 0},
      {"one step per command", {kAddPair, kAddOtherPair, kAddColour}, true, 3, 0},
      {"undo back to the load is unmodified", {kAddPair, kUndo}, false, 0, 1},
      {"redo after undo", {kAddPair, kUndo, kRedo}, true, 1, 0},
      {"undo with nothing done does nothing", {kUndo, kAddPair}, true, 1, 0},
      {"redo with nothing undone does nothing", {kAddPair, kRedo}, true, 1, 0},
      {"a new command drops the redo", {kAddPair, kAddOtherPair, kUndo, kAddColour}, true, 2, 0},
      {"a command that changed nothing keeps the redo",
       {kAddPair, kUndo, kCancelledPair},
       false,
       0,
       1},
      {"save marks the saved point", {kAddPair, kSave}, false, 1, 0},
      {"undo after save is modified", {kAddPair, kSave, kUndo}, true, 0, 1},
      {"redo back to the save is unmodified", {kAddPair, kSave, kUndo, kRedo}, false, 1, 0},
      {"undo to a save before the edits", {kSave, kAddPair, kUndo}, false, 0, 1},
      {"a saved point dropped with the redo stays unreachable",
       {kAddPair, kSave, kUndo, kAddOtherPair, kUndo},
       true,
       0,
       1},
      {"a load starts a new history", {kAddPair, kAddColour, kLoad}, false, 0, 0},
      {"a load drops the redo too", {kAddPair, kUndo, kLoad}, false, 0, 0},
      {"edits after a load are steps", {kAddPair, kLoad, kAddOtherPair}, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;
    for (const Act act : c.acts) session.Run(act);
    EXPECT_EQ(session.History().Modified(), c.modified);
    ExpectSteps(session, c.undoable, c.redoable);
  }
}

// The sample table has 95 colours, so an added one is number 95.
TEST(EditHistory, SaysWhatTheNextUndoAndRedoWouldDo) {
  using enum Act;
  using Kind = StepSummary::Kind;
  struct Named {
    const char* name;
    std::vector<Act> acts;
    std::optional<StepSummary> undo;
    std::optional<StepSummary> redo;
  };
  const StepSummary added{Kind::kPairAdded, "1,2", 0};
  const StepSummary other_added{Kind::kPairAdded, "3,4", 0};
  const StepSummary deleted{Kind::kPairDeleted, "1,2", 0};
  const StepSummary colour_added{Kind::kColorAdded, {}, 95};
  const StepSummary colour_deleted{Kind::kColorDeleted, {}, 95};
  const Named cases[] = {
      {"nothing done", {}, std::nullopt, std::nullopt},
      {"a pair added", {kAddPair}, added, std::nullopt},
      {"a pair added and undone", {kAddPair, kUndo}, std::nullopt, added},
      {"a pair added, undone and redone", {kAddPair, kUndo, kRedo}, added, std::nullopt},
      {"a pair deleted", {kDeletePair}, deleted, std::nullopt},
      {"a pair deleted and undone", {kDeletePair, kUndo}, std::nullopt, deleted},
      {"two pairs, the second undone", {kAddPair, kAddOtherPair, kUndo}, added, other_added},
      {"a colour added", {kAddColour}, colour_added, std::nullopt},
      {"a colour added and deleted", {kAddColour, kDeleteColour}, colour_deleted, std::nullopt},
      {"the delete undone", {kAddColour, kDeleteColour, kUndo}, colour_added, colour_deleted},
      {"a load starts again", {kAddPair, kUndo, kLoad}, std::nullopt, std::nullopt},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;
    for (const Act act : c.acts) session.Run(act);
    EXPECT_EQ(session.History().NextUndo(), c.undo);
    EXPECT_EQ(session.History().NextRedo(), c.redo);
  }
}

// Every change to what the next undo or redo would be moves the revision;
// a command that changed nothing does not.
TEST(EditHistory, MovesItsRevisionWithEveryStep) {
  using enum Act;
  Session session;
  std::size_t last = session.History().Revision();
  for (const auto& [act, moves] : std::vector<std::pair<Act, bool>>{{kAddPair, true},
                                                                    {kCancelledPair, false},
                                                                    {kUndo, true},
                                                                    {kUndo, false},
                                                                    {kRedo, true},
                                                                    {kRedo, false},
                                                                    {kSave, false},
                                                                    {kLoad, true}}) {
    session.Run(act);
    EXPECT_EQ(session.History().Revision() != last, moves) << static_cast<int>(act);
    last = session.History().Revision();
  }
}

TEST(EditHistory, NamesAStepOfHalvingAlone) {
  EditorState state;
  state.document = LineDocument::FromText("a  b");
  EditHistory history(state);
  history.BeginCommand();
  state.document.HalveBlanks(0);
  history.EndCommand();
  EXPECT_EQ(history.NextUndo(), (StepSummary{StepSummary::Kind::kBlanksHalved, {}, 0}));
}

TEST(EditHistory, UndoAndRedoGiveBackTheBytesAndNumbers) {
  using enum Act;
  for (const std::vector<Act>& acts :
       std::vector<std::vector<Act>>{{kAddPair},
                                     {kAddColour},
                                     {kAddPair, kAddColour, kDeleteColour},
                                     {kAddColour, kAddPair}}) {
    Session session;
    EditorState& state = session.State();
    const std::string before = state.document.Text();
    const StateBesideText numbers_before = StateBesideText::Of(state);
    for (const Act act : acts) session.Run(act);
    const std::string after = state.document.Text();
    const StateBesideText numbers_after = StateBesideText::Of(state);
    ASSERT_TRUE(before != after) << "the session changed nothing";
    for (std::size_t i = 0; i < acts.size(); ++i) session.Run(kUndo);
    EXPECT_EQ(state.document.Text(), before);
    EXPECT_EQ(StateBesideText::Of(state), numbers_before);
    for (std::size_t i = 0; i < acts.size(); ++i) session.Run(kRedo);
    EXPECT_EQ(state.document.Text(), after);
    EXPECT_EQ(StateBesideText::Of(state), numbers_after);
  }
}

// Steps that leave the palette as it was hold one copy of it between them,
// so a long palette costs no memory per pair edit.
TEST(StateBesideText, ShareAPaletteOnlyWhileItIsTheSame) {
  EditorState state;
  state.Palette = {0x010203, 0x040506};
  const StateBesideText first = StateBesideText::Of(state);
  EXPECT_EQ(StateBesideText::Of(state, &first).Palette, first.Palette);
  state.Palette.push_back(0x070809);
  const StateBesideText changed = StateBesideText::Of(state, &first);
  EXPECT_NE(changed.Palette, first.Palette);
  EXPECT_EQ(*changed.Palette, state.Palette);
  EXPECT_NE(changed, first);
}

// A pair edit rewrites one line in place, so the window need read only it.
TEST(EditHistory, NamesTheOneLineAPairEditRewrote) {
  Session session;
  const int banshee_line = session.State().VehicleLine;
  session.Run(Act::kAddPair);
  session.Run(Act::kAddColour);
  const Replayed colour = session.History().Undo();
  EXPECT_TRUE(colour.done);
  EXPECT_EQ(colour.one_line, std::nullopt);
  const Replayed pair = session.History().Undo();
  EXPECT_TRUE(pair.done);
  EXPECT_EQ(pair.one_line, banshee_line);
  EXPECT_EQ(session.History().Redo().one_line, banshee_line);
}

// An appended last line and a deleted last line are put back with the
// break as it was, which the lenient line rules alone could not do.
TEST(EditHistory, PutsBackTheLastLineAndItsBreakExactly) {
  for (const char* text : {"a\r\nb", "a\r\nb\r\n", "", "a"}) {
    SCOPED_TRACE(text);
    EditorState state;
    state.document = LineDocument::FromText(text);
    EditHistory history(state);
    const auto command = [&](const auto& edit) {
      history.BeginCommand();
      edit(state.document);
      history.EndCommand();
    };
    const int count = state.document.LineCount();
    command([&](LineDocument& d) { d.InsertLine(count, "new"); });
    command([&](LineDocument& d) { d.DeleteLine(d.LineCount() - 1); });
    command([&](LineDocument& d) { d.PutLine(0, "x\r\ny\r\nz"); });
    const std::string edited = state.document.Text();
    while (history.Undo().done) {
    }
    EXPECT_EQ(state.document.Text(), text);
    while (history.Redo().done) {
    }
    EXPECT_EQ(state.document.Text(), edited);
  }
}

// A halved line is kept as the blanks it lost, not its text: undo puts them
// back where they were, whatever else the command did to the line or around
// it, and redo halves the runs again.
TEST(EditHistory, PutsBackTheBlanksOfHalvedLines) {
  struct HalvingCase {
    const char* name;
    std::string text;
    std::function<void(LineDocument&)> edit;
  };
  const HalvingCase cases[] = {
      {"odd and even runs on one line", "x\r\na  b   c    d     e",
       [](LineDocument& d) { d.HalveBlanks(1); }},
      {"runs at the start and end of lines", "x\r\n   a b  \r\n    ",
       [](LineDocument& d) {
         d.HalveBlanks(1);
         d.HalveBlanks(2);
       }},
      {"a line halved twice", "x\r\na       b",
       [](LineDocument& d) {
         d.HalveBlanks(1);
         d.HalveBlanks(1);
       }},
      {"a pass over several lines, then a second pass", "x\r\na   b\r\nc d\r\n  e     f",
       [](LineDocument& d) {
         for (int pass = 0; pass < 2; ++pass) {
           for (int line = 1; line <= 3; ++line) d.HalveBlanks(line);
         }
       }},
      {"halved, then rewritten", "x\r\na    b",
       [](LineDocument& d) {
         d.HalveBlanks(1);
         d.PutLine(1, "c   d");
       }},
      {"rewritten, then halved", "x\r\na b",
       [](LineDocument& d) {
         d.PutLine(1, "c    d");
         d.HalveBlanks(1);
       }},
      {"halved among inserted and removed lines", "x\r\na  b\r\nc   d",
       [](LineDocument& d) {
         d.HalveBlanks(2);
         d.InsertLine(1, "n     n");
         d.HalveBlanks(1);
         d.DeleteLine(0);
         d.HalveBlanks(2);
       }},
  };
  for (const HalvingCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorState state;
    state.document = LineDocument::FromText(c.text);
    EditHistory history(state);
    history.BeginCommand();
    c.edit(state.document);
    history.EndCommand();
    const std::string edited = state.document.Text();
    ASSERT_NE(edited, c.text);
    // Twice, so the second undo widens a line the first redo halved.
    for (int round = 0; round < 2; ++round) {
      EXPECT_TRUE(history.Undo().done);
      EXPECT_EQ(state.document.Text(), c.text);
      EXPECT_TRUE(history.Redo().done);
      EXPECT_EQ(state.document.Text(), edited);
    }
  }
}

// A halving that finds no run to halve changes nothing; one that does
// rewrites that line alone.
TEST(EditHistory, AHalvingIsAStepOnlyWhenItDropsBlanks) {
  EditorState state;
  state.document = LineDocument::FromText("a b\r\nc  d");
  EditHistory history(state);
  history.BeginCommand();
  state.document.HalveBlanks(0);
  history.EndCommand();
  EXPECT_FALSE(history.Undo().done);
  history.BeginCommand();
  state.document.HalveBlanks(1);
  history.EndCommand();
  EXPECT_EQ(history.Undo().one_line, 1);
  EXPECT_EQ(state.document.Text(), "a b\r\nc  d");
  history.BeginCommand();
  state.document.PutLine(0, "a  b");
  history.EndCommand();
  history.BeginCommand();
  state.document.HalveBlanks(0);
  state.document.HalveBlanks(1);
  history.EndCommand();
  EXPECT_EQ(history.Undo().one_line, std::nullopt);
  EXPECT_EQ(state.document.Text(), "a  b\r\nc  d");
}

// What counts is the text before and after the command, not the writes.
TEST(EditHistory, ALineWrittenAndWrittenBackIsNoStep) {
  EditorState state;
  EditHistory history(state);
  history.BeginCommand();
  const std::string line = state.document.GetLine(2);
  state.document.PutLine(2, "changed");
  state.document.PutLine(2, line);
  history.EndCommand();
  EXPECT_FALSE(history.Modified());
  EXPECT_FALSE(history.Undo().done);
}

}  // namespace
}  // namespace tintwright
