// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/blank_runs.h"
#include "document/line_document.h"
#include "one_text.h"

namespace tintwright {
namespace {

// Shows breaks, NULs and tabs as escapes, so that texts differing only in those can be told apart
// in a failure message. The quotes make blanks at the ends visible.
std::string Printable(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\r')
      shown += "\\r";
    else if (c == '\n')
      shown += "\\n";
    else if (c == '\0')
      shown += "\\0";
    else if (c == '\t')
      shown += "\\t";
    else
      shown += c;
  }
  return '"' + shown + '"';
}

// Makes the same random edits to a LineDocument and to a OneText model and compares the two after
// each step. The seed fixes all the draws, and the trail records the operations, so a failure can
// be replayed or followed by hand.
class RandomSequence {
 public:
  explicit RandomSequence(unsigned seed) : random_(seed) {}

  void Run(int steps) {
    Load();
    // A fatal assertion returns only from the function it stands in. Without this wrapper Run
    // would go on editing after Compare had failed.
    ASSERT_NO_FATAL_FAILURE(Compare());
    for (step_ = 1; step_ <= steps; ++step_) {
      // Of ten equally likely values, putting, inserting and deleting get two each; collapsing,
      // loading, assigning a text and only reading get one each.
      switch (Between(0, 9)) {
        case 0:
        case 1: {
          const int index = Index();
          // Breaks in the alphabet make some lines split into several pieces, and lone CR or LF
          // characters come up as well.
          const std::string line = Line("a \r\n");
          // Logged before the edit, so the trail already names the operation if the edit itself
          // fails.
          Log() << "PutLine(" << index << ", " << Printable(line) << ")";
          document_.PutLine(index, line);
          model_.PutLine(index, line);
          break;
        }
        case 2:
        case 3: {
          const int index = Index();
          const std::string line = Line("a \r\n");
          Log() << "InsertLine(" << index << ", " << Printable(line) << ")";
          const bool inserted = document_.InsertLine(index, line);
          // The return values must agree too: an insert refused by one side has to be refused by
          // the other.
          ASSERT_EQ(inserted, model_.InsertLine(index, line)) << Trail();
          break;
        }
        case 4:
        case 5: {
          const int index = Index();
          Log() << "DeleteLine(" << index << ")";
          document_.DeleteLine(index);
          model_.DeleteLine(index);
          break;
        }
        case 6:
          Log() << "CollapseDoubleBlanks";
          CollapseDoubleBlanks(document_);
          model_.CollapseDoubleBlanks();
          break;
        case 7:
          Load();
          break;
        case 8: {
          const std::string text = Line("a \r\n", 12);
          Log() << "FromText(" << Printable(text) << ")";
          document_ = LineDocument::FromText(text);
          // Unlike a load, the text is taken as it is, with no breaks normalised.
          model_.text = text;
          break;
        }
        default:
          Log() << "reads only";
          break;
      }
      ASSERT_NO_FATAL_FAILURE(Compare());
    }
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Reaches two below zero and three above the break count, so indices that must be ignored come
  // up regularly. With one break the range is -2 to 4, while the pieces are 0 and 1.
  int Index() { return Between(-2, model_.BreakCount() + 3); }

  // Each character is picked evenly from the alphabet, so one listed twice comes up twice as
  // often. The line may be empty.
  std::string Line(std::string_view alphabet, int longest = 5) {
    std::string line(Between(0, longest), ' ');
    for (char& c : line) c = alphabet[Between(0, static_cast<int>(alphabet.size()) - 1)];
    return line;
  }

  // Long enough to span three of the scans' 16-byte blocks.
  void Load() {
    // The blank stands twice among the eight characters, which makes runs of blanks common. The
    // length is given because the view would otherwise end before the NUL.
    const std::string bytes = Line(std::string_view("\r\n  ab\t\0", 8), 40);
    const bool halved = Between(0, 1) == 1;
    Log() << "FromFileBytes(" << Printable(bytes) << (halved ? ", kHalved)" : ")");
    document_ = LineDocument::FromFileBytes(
        bytes, halved ? LineDocument::BlankRuns::kHalved : LineDocument::BlankRuns::kKept);
    // The model normalises the breaks and then collapses blanks as separate steps, which the
    // document's single halved load has to match.
    model_.text = NormalisedBreaks(bytes);
    if (halved) model_.CollapseDoubleBlanks();
  }

  std::ostream& Log() {
    trail_ << "\n  " << step_ << ": ";
    return trail_;
  }

  std::string Trail() const {
    return "failed at step " + std::to_string(step_) +
           " (step 0 is the first load):" + trail_.str() + "\n  model " + Printable(model_.text);
  }

  // The whole text and the line count are compared each time, but only three random lines, some of
  // them out of range. These probes draw from the same generator, so changing their number changes
  // every later step of a seed.
  void Compare() {
    ASSERT_EQ(Printable(document_.Text()), Printable(model_.text)) << Trail();
    ASSERT_EQ(document_.LineCount(), model_.LineCount()) << Trail();
    for (int probe = 0; probe < 3; ++probe) {
      const int index = Index();
      ASSERT_EQ(document_.GetLine(index), model_.GetLine(index)) << "GetLine(" << index << ")\n"
                                                                 << Trail();
    }
  }

  // The engine's output is fixed by the standard but that of uniform_int_distribution is not, so a
  // seed may give another sequence with another standard library.
  std::mt19937 random_;
  LineDocument document_;
  OneText model_;
  int step_ = 0;
  std::ostringstream trail_;
};

TEST(LineDocumentProperty, RandomEditsAgreeWithTheOneTextView) {
  constexpr unsigned kFirstSeed = 20240601;
  constexpr int kSequences = 3000;
  constexpr int kSteps = 40;
  for (unsigned seed = kFirstSeed; seed < kFirstSeed + kSequences; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Each seed starts a new object, so a failing sequence can be run alone with the seed from the
    // trace.
    ASSERT_NO_FATAL_FAILURE(RandomSequence(seed).Run(kSteps));
  }
}

// The examples the index rules are usually explained with, one per rule.
TEST(LineDocumentIndexRules, LineCountSkipsOnlyAnEmptyLastPiece) {
  // "a\r\n\r\n" has three pieces and only the last is skipped, which leaves two lines. "a\rb\n" is
  // one line, because only CR LF separates pieces in a text taken as it is.
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\r\n\r\n", 2}, {"\r\n", 1}, {"a\rb\n", 1},
  };
  for (const auto& [text, lines] : cases)
    EXPECT_EQ(LineDocument::FromText(text).LineCount(), lines) << Printable(text);
}

TEST(LineDocumentIndexRules, EditsAtTheEnds) {
  struct Case {
    std::string before;
    std::string edit;
    int index;
    std::string after;
  };
  // "a\r\n" has the pieces "a" and "", so index 1 can still be written although LineCount() is 1,
  // and index 2 is outside and changes nothing.
  const std::vector<Case> cases = {
      // Writing into the empty last piece makes it a line without a final break.
      {"a\r\n", "put", 1, "a\r\nx"},
      {"a\r\n", "put", 2, "a\r\n"},
      {"", "put", 0, "x"},
      // At LineCount() an insert appends after a counted last line...
      {"a\r\nb", "insert", 2, "a\r\nb\r\nx"},
      // ...but fills the empty last piece when the text ends with a break.
      {"a\r\n", "insert", 1, "a\r\nx\r\n"},
      {"a\r\n", "insert", 2, "a\r\n"},
      {"", "insert", 0, "x\r\n"},
      {"", "insert", 1, ""},
      {"a\r\nb", "insert", -1, "a\r\nb"},
      // Deleting the last piece keeps the break before it.
      {"a\r\nb", "delete", 1, "a\r\n"},
      {"a\r\n", "delete", 1, "a\r\n"},
      {"a\r\n", "delete", 0, ""},
      {"a\r\nb\r\nc", "delete", 1, "a\r\nc"},
      {"a\r\nb", "delete", 2, "a\r\nb"},
  };
  for (const auto& c : cases) {
    auto document = LineDocument::FromText(c.before);
    bool inserted = false;
    if (c.edit == "put") {
      document.PutLine(c.index, "x");
    } else if (c.edit == "insert") {
      inserted = document.InsertLine(c.index, "x");
    } else {
      document.DeleteLine(c.index);
    }
    const std::string label =
        c.edit + "(" + std::to_string(c.index) + ") on " + Printable(c.before);
    EXPECT_EQ(Printable(document.Text()), Printable(c.after)) << label;
    if (c.edit == "insert") {
      // Inserting "x" at a valid index always changes the text, so an unchanged text must go with
      // a false result.
      EXPECT_EQ(inserted, c.after != c.before) << label;
    }
  }
}

// Lone LF breaks make every line a run of its own; a line longer than what
// is gathered passes through in one piece.
TEST(LineDocumentWriteText, HandsOverTheTextInFewPiecesAndStopsWhenRefused) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += "line " + std::to_string(i) + "\n";
  bytes += std::string(300 * 1024, 'x') + "\nlast";
  const auto document = LineDocument::FromFileBytes(bytes);

  std::string written;
  int calls = 0;
  EXPECT_TRUE(document.WriteText([&](std::string_view part) {
    written += part;
    ++calls;
    return true;
  }));
  EXPECT_EQ(written, NormalisedBreaks(bytes));
  // There are 5002 lines, so fewer than ten calls means that short runs are gathered before they
  // are handed over.
  EXPECT_LT(calls, 10);

  // The callback returns false on the given call. WriteText must then report false and not call
  // again, so the count stays at that number.
  for (const int refused_call : {1, 2}) {
    int made = 0;
    EXPECT_FALSE(document.WriteText([&](std::string_view) { return ++made < refused_call; }));
    EXPECT_EQ(made, refused_call);
  }
}

// Halving drops bytes, which leaves room to move the lines together and
// turn lone breaks into CR LF as they load: the text is then one stretch of
// the buffer, handed over whole, without being gathered.
TEST(LineDocumentWriteText, HandsOverAHalvedLoadAsOneRun) {
  std::string bytes;
  std::string halved;
  for (int i = 0; i < 100000; ++i) {
    bytes += i % 4 == 3 ? "cd\n" : "a  b\r\n";
    halved += i % 4 == 3 ? "cd\r\n" : i == 0 ? "a  b\r\n" : "a b\r\n";  // line 0 keeps its blanks
  }
  const auto document = LineDocument::FromFileBytes(bytes, LineDocument::BlankRuns::kHalved);

  std::vector<std::string> parts;
  EXPECT_TRUE(document.WriteText([&](std::string_view part) {
    parts.emplace_back(part);
    return true;
  }));
  // Fatal, because the only part is read next.
  ASSERT_EQ(parts.size(), 1u);
  // Compared as a bool, since EXPECT_EQ would print both texts of 475001 bytes on a mismatch.
  EXPECT_TRUE(parts[0] == halved) << "the text differs from its " << halved.size() << " bytes";
}

}  // namespace
}  // namespace tintwright
