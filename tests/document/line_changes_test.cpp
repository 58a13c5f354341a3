// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a watcher of the line store is told of each edit: enough to take it
// back, given before the edit is made.
#include "document/line_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/line_document.h"

namespace tintwright {
namespace {

class Told : public LineChanges {
 public:
  void ReplacingPiece(int index, std::string_view text) override {
    events.push_back("replacing " + std::to_string(index) + " '" + std::string(text) + "'");
  }
  void HalvingBlanks(int index, std::string_view text) override {
    events.push_back("halving " + std::to_string(index) + " '" + std::string(text) + "'");
  }
  void InsertingPiece(int index) override {
    events.push_back("inserting " + std::to_string(index));
  }
  void RemovingPiece(int index, std::string_view text) override {
    events.push_back("removing " + std::to_string(index) + " '" + std::string(text) + "'");
  }
  void TextReplaced() override { events.push_back("text replaced"); }

  std::vector<std::string> events;
};

struct Case {
  const char* name;
  std::function<void(LineDocument&)> edit;
  std::vector<std::string> events;
};

TEST(LineChanges, TellEachEditWithTheTextItLoses) {
  const Case cases[] = {
      {"put", [](LineDocument& d) { d.PutLine(1, "x"); }, {"replacing 1 'b'"}},
      {"put with breaks",
       [](LineDocument& d) { d.PutLine(0, "x\r\ny"); },
       {"replacing 0 'a'", "inserting 1"}},
      {"put outside", [](LineDocument& d) { d.PutLine(5, "x"); }, {}},
      {"insert", [](LineDocument& d) { d.InsertLine(1, "x"); }, {"inserting 1"}},
      {"append", [](LineDocument& d) { d.InsertLine(3, "x"); }, {"inserting 3"}},
      {"delete", [](LineDocument& d) { d.DeleteLine(0); }, {"removing 0 'a'"}},
      {"delete the last piece empties it",
       [](LineDocument& d) { d.DeleteLine(2); },
       {"replacing 2 'c  d'"}},
      {"halve blanks", [](LineDocument& d) { d.HalveBlanks(2); }, {"halving 2 'c  d'"}},
      {"restore blanks", [](LineDocument& d) { d.RestoreBlanks(1, ""); }, {"replacing 1 'b'"}},
      {"replace a piece", [](LineDocument& d) { d.ReplacePiece(1, "x"); }, {"replacing 1 'b'"}},
      {"insert a piece", [](LineDocument& d) { d.InsertPiece(3, "x"); }, {"inserting 3"}},
      {"remove the last piece", [](LineDocument& d) { d.RemovePiece(2); }, {"removing 2 'c  d'"}},
      {"assign", [](LineDocument& d) { d = LineDocument::FromText("z"); }, {"text replaced"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineDocument document = LineDocument::FromText("a\r\nb\r\nc  d");
    Told told;
    document.WatchChanges(&told);
    c.edit(document);
    EXPECT_EQ(told.events, c.events);
  }
}

// The watcher belongs to the variable: a copy is not watched, and an
// assignment keeps the watcher of the variable assigned to.
TEST(LineChanges, StayWithTheVariableNotTheText) {
  LineDocument watched = LineDocument::FromText("a");
  Told told;
  watched.WatchChanges(&told);
  LineDocument copy = watched;
  copy.PutLine(0, "x");
  EXPECT_TRUE(told.events.empty());
  watched = copy;
  watched.PutLine(0, "y");
  EXPECT_EQ(told.events, (std::vector<std::string>{"text replaced", "replacing 0 'x'"}));
}

// The exact inverses undo what the lenient rules cannot: an appended last
// line goes with its break, and a removed last piece takes the break before it.
TEST(LineChanges, PieceEditsKeepTheBreaksExact) {
  LineDocument document = LineDocument::FromText("a\r\nb");
  document.InsertLine(2, "c");
  EXPECT_EQ(document.Text(), "a\r\nb\r\nc");
  document.RemovePiece(2);
  EXPECT_EQ(document.Text(), "a\r\nb");
  document.InsertPiece(2, "");
  EXPECT_EQ(document.Text(), "a\r\nb\r\n");
  document.ReplacePiece(0, "x");
  EXPECT_EQ(document.Text(), "x\r\nb\r\n");
  document.RemovePiece(0);
  document.RemovePiece(0);
  document.RemovePiece(0);  // the one piece left stays
  EXPECT_EQ(document.Text(), "");
}

}  // namespace
}  // namespace tintwright
