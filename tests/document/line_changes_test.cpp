// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a watcher of the line store is told of each edit: enough to take it
// back, given before the edit is made.
#include "document/line_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/line_document.h"

namespace tintwright {
namespace {

class Told : public LineChanges {
 public:
  void ReplacingPiece(int index, std::string_view text) override {
    events.push_back("replacing " + std::to_string(index) + " '" + std::string(text) + "'");
  }
  void HalvingBlanks(int index, std::string_view text, PieceStorage) override {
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
      {"unhalve a piece",
       [](LineDocument& d) {
         d.UnhalvePiece(1, PieceStorage{0, 1});
       },
       {}},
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

// A watched halving stores the halved text apart and tells where the text
// it had stays, so pointing the pieces back takes the halvings back: lines
// in the loaded buffer (one after a lone LF, one beside a line the load
// itself halved), a line with a string of its own, and a line halved twice.
// The text saves the same through the buffer's runs afterwards, and the
// store is empty again once the halvings are dropped.
TEST(LineChanges, HalvedPiecesGoBackWhereTheirTextStayed) {
  struct Storages : Told {
    void HalvingBlanks(int index, std::string_view, PieceStorage storage) override {
      halved.emplace_back(index, storage);
    }
    std::vector<std::pair<int, PieceStorage>> halved;
  };
  LineDocument document = LineDocument::FromFileBytes(
      "a  b\nc   d  e\r\nf\r\ng        h\r\n i  j\r\n", LineDocument::BlankRuns::kHalved);
  document.InsertLine(5, " own  line ");
  const std::string before = document.Text();
  Storages told;
  document.WatchChanges(&told);
  for (int line = 0; line < document.LineCount(); ++line) document.HalveBlanks(line);
  document.HalveBlanks(3);
  EXPECT_EQ(document.Text(), "a b\r\nc d e\r\nf\r\ng h\r\n i j\r\n own line \r\n");

  for (auto halved = told.halved.rbegin(); halved != told.halved.rend(); ++halved) {
    document.UnhalvePiece(halved->first, halved->second);
  }
  document.DropHalvedTexts(0);
  EXPECT_EQ(document.HalvedTextsSize(), 0u);
  EXPECT_EQ(document.Text(), before);
  std::string written;
  EXPECT_TRUE(document.WriteText([&](std::string_view part) {
    written += part;
    return true;
  }));
  EXPECT_EQ(written, before);
}

}  // namespace
}  // namespace tintwright
