// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document_file.h"
#include "document/fixed_texts.h"
#include "error_message.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

namespace fs = std::filesystem;

constexpr Color Rgb(Color red, Color green, Color blue) { return red | green << 8 | blue << 16; }

std::string FixturePath() { return std::string(TINTWRIGHT_FIXTURES) + "/carcols.dat"; }

// The comment lines before the palette, each ending in a break.
std::string CommentLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "#\r\n";
  return text;
}

// A small file laid out like the real one: 31 comment lines, the palette
// lines from line 31 on, four more lines, "car" and one vehicle.
std::string LayoutText(const std::vector<std::string>& palette_lines) {
  std::string text = CommentLines(PaletteFirstLine);
  for (const auto& line : palette_lines) text += line + "\r\n";
  text += "end\r\n\r\n# vehicles\r\n#\r\ncar\r\nadmiral, 0,0\r\nend\r\n";
  return text;
}

// A state holding the text along with stale numbers and colours, so that
// anything a rebuild forgets to reset shows.
EditorState StaleState(const std::string& text) {
  EditorState state;
  state.document = LineDocument::FromText(text);
  state.CarLine = 1000;
  state.ColorInsertLine = 996;
  state.PaletteCount = 965;
  state.Palette.assign(5, Rgb(1, 2, 3));
  return state;
}

void ExpectLayout(const EditorState& state, int car_line) {
  EXPECT_EQ(state.CarLine, car_line);
  EXPECT_EQ(state.ColorInsertLine, car_line - 4);
  EXPECT_EQ(state.PaletteCount, car_line - 35);
}

TEST(RebuildPalette, ReadsTheFixtureLayoutAndColours) {
  EditorState state;
  LoadDocument(state, FixturePath());
  ExpectLayout(state, 130);
  ASSERT_EQ(state.Palette.size(), 95u);
  EXPECT_TRUE(PaletteIsConsistent(state));
  EXPECT_EQ(state.Palette[0], Rgb(0, 0, 0));        // "0,0,0\t\t# 0 black"
  EXPECT_EQ(state.Palette[1], Rgb(245, 245, 245));  // "245,245,245\t# 1 white"
  EXPECT_EQ(state.Palette[2], 0xCA4DA5u);           // "165,77,202\t# 2 police car blue"
  EXPECT_EQ(state.Palette[49], Rgb(26, 52, 0));     // "26,52,0\t\t# 49 colour 49"
  EXPECT_EQ(state.Palette[72], Rgb(0, 245, 176));   // "0,245,176\t# 72 colour 72"
  EXPECT_EQ(state.Palette[94], Rgb(21, 50, 231));   // "21,50,231\t# 94 colour 94"

  // A second rebuild starts over rather than adding to the palette.
  const std::vector<Color> first = state.Palette;
  RebuildPalette(state);
  EXPECT_EQ(state.Palette, first);
  EXPECT_TRUE(PaletteIsConsistent(state));
}

struct ReadCase {
  std::string line;
  Color color;
};

TEST(RebuildPalette, ReadsAPaletteLine) {
  const std::vector<ReadCase> cases = {
      {"0,0,0\t\t# 0 black", Rgb(0, 0, 0)},
      {"245,245,245\t# 1 white", Rgb(245, 245, 245)},
      {"10,20,5 # 95 Userdefined color", Rgb(10, 20, 5)},
      {"10,20,255 # 96 Userdefined color", Rgb(10, 20, 255)},
      {"7,8,9", Rgb(7, 8, 9)},
      {" 12 ,\t34\t, 56 ", Rgb(12, 34, 56)},
      {"1,2,3,4", Rgb(1, 2, 3)},
      // Only the first three characters of blue count, cut at a blank, tab or "#".
      {"1,2,3#x", Rgb(1, 2, 3)},
      {"1,2,4\tx", Rgb(1, 2, 4)},
      {"1,2,12345", Rgb(1, 2, 123)},
      {"1,2,+255", Rgb(1, 2, 25)},
      {"1,2,0255", Rgb(1, 2, 25)},
      {"1,2,0xFF", Rgb(1, 2, 15)},
      {"1,2,$FF", Rgb(1, 2, 255)},
      {"$10,x20,0X30", Rgb(16, 32, 3)},
      // Each part keeps its low 8 bits.
      {"300,-1,257", Rgb(44, 255, 1)},
      {"-3,-2,-1", Rgb(253, 254, 255)},
      {"$FFFFFF7B,0,0", Rgb(123, 0, 0)},
  };
  for (const auto& [line, color] : cases) {
    SCOPED_TRACE("line: '" + line + "'");
    EditorState state = StaleState(LayoutText({"9,9,9"}));
    state.document.PutLine(PaletteFirstLine, line);
    RebuildPalette(state);
    ExpectLayout(state, 36);
    EXPECT_EQ(state.Palette, std::vector<Color>{color});
    EXPECT_TRUE(PaletteIsConsistent(state));
  }
}

struct FailureCase {
  std::vector<std::string> palette_lines;
  std::string message;
  std::vector<Color> palette_after;  // the failing line's entry stays black
};

TEST(RebuildPalette, StopsAtALineThatDoesNotRead) {
  const std::vector<FailureCase> cases = {
      // Failing on the last palette line still leaves PaletteCount entries.
      {{"7,8,9", "5"}, "'' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", "5,6"}, "'' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", "5,"}, "List index out of bounds (1)", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", ""}, "List index out of bounds (0)", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", "1,2,\t#"}, "'' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", "1,2,x1G"}, "'x1G' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", "1 2,3,4"}, "'1 2' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      // Red is read first, then blue, then green.
      {{"7,8,9", "bad,"}, "'bad' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", "bad,worse,worst"}, "'bad' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", "1,worse,worst"}, "'wor' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      {{"7,8,9", "1,worse,3"}, "'worse' is not a valid integer value", {Rgb(7, 8, 9), 0}},
      // Failing earlier leaves the later lines unread.
      {{"5,", "7,8,9"}, "List index out of bounds (1)", {0}},
      {{"1,1,1", "", "3,3,3"}, "List index out of bounds (0)", {Rgb(1, 1, 1), 0}},
  };
  for (const auto& [palette_lines, message, palette_after] : cases) {
    SCOPED_TRACE("palette lines: " + testing::PrintToString(palette_lines));
    EditorState state = StaleState(LayoutText(palette_lines));
    EXPECT_EQ(ErrorMessage([&] { RebuildPalette(state); }), message);
    const int count = static_cast<int>(palette_lines.size());
    ExpectLayout(state, PaletteFirstLine + count + 4);
    EXPECT_EQ(state.Palette, palette_after);
    EXPECT_EQ(PaletteIsConsistent(state), palette_after.size() == palette_lines.size());
  }
}

TEST(RebuildPalette, TheLastLineReadingExactlyCarIsTheLandmark) {
  // A later "car" wins, taking the lines before it as palette lines.
  EditorState later = StaleState(CommentLines(PaletteFirstLine) +
                                 "1,1,1\r\n2,2,2\r\n3,3,3\r\n4,4,4\r\n5,5,5\r\n"
                                 "car\r\na\r\nb\r\nc\r\ncar\r\nend\r\n");
  RebuildPalette(later);
  ExpectLayout(later, 40);
  EXPECT_EQ(later.Palette, (std::vector<Color>{Rgb(1, 1, 1), Rgb(2, 2, 2), Rgb(3, 3, 3),
                                               Rgb(4, 4, 4), Rgb(5, 5, 5)}));

  // Near misses after the real one change nothing.
  EditorState near_misses =
      StaleState(LayoutText({"1,1,1"}) + "car \r\nCar\r\n car\r\ncar\t\r\ncars\r\nCAR\r\nca\r\n");
  RebuildPalette(near_misses);
  ExpectLayout(near_misses, 36);
  EXPECT_EQ(near_misses.Palette, std::vector<Color>{Rgb(1, 1, 1)});

  // The last line counts even without a break after it.
  EditorState unterminated =
      StaleState(CommentLines(PaletteFirstLine) + "1,1,1\r\n#\r\ncar\r\n#\r\n#\r\ncar");
  RebuildPalette(unterminated);
  ExpectLayout(unterminated, 36);
  EXPECT_EQ(unterminated.Palette, std::vector<Color>{Rgb(1, 1, 1)});
}

TEST(RebuildPalette, SmallCarLineGivesAnEmptyOrNegativePalette) {
  struct Case {
    int car_line;
    bool consistent;
  };
  for (const auto& [car_line, consistent] : {Case{35, true}, Case{34, false}, Case{1, false}}) {
    SCOPED_TRACE("car on line " + std::to_string(car_line));
    EditorState state =
        StaleState(CommentLines(car_line) + "car\r\n" + CommentLines(PaletteFirstLine));
    RebuildPalette(state);
    ExpectLayout(state, car_line);
    EXPECT_TRUE(state.Palette.empty());
    EXPECT_EQ(PaletteIsConsistent(state), consistent);
  }
}

void ExpectNoPalette(const EditorState& state) {
  ExpectLayout(state, 0);
  EXPECT_TRUE(state.Palette.empty());
  EXPECT_FALSE(PaletteIsConsistent(state));
}

TEST(RebuildPalette, TextWithoutCarHasNoPalette) {
  EditorState loaded;
  LoadDocument(loaded, FixturePath());
  ASSERT_EQ(loaded.CarLine, 130);

  LineDocument without_car = loaded.document;
  without_car.PutLine(130, "Car");
  for (const LineDocument& document :
       {without_car, LineDocument::FromText(PlaceholderText()), LineDocument::FromText(""),
        LineDocument::FromText("car\r\n1,2,3\r\n")}) {
    SCOPED_TRACE("text: " + document.Text().substr(0, 60));
    EditorState state = loaded;
    state.document = document;
    RebuildPalette(state);
    ExpectNoPalette(state);
  }

  EditorState fresh;
  RebuildPalette(fresh);
  ExpectNoPalette(fresh);
}

TEST(LoadDocument, EmptyFileAfterTheFixtureLeavesTheHeaderAlone) {
  const TempFolder folder;
  const fs::path empty_path = folder.File("empty.dat");
  WriteBytes(empty_path, "");

  EditorState state;
  LoadDocument(state, FixturePath());
  ASSERT_EQ(state.Palette.size(), 95u);
  LoadDocument(state, empty_path);

  EXPECT_EQ(state.document.Text(), std::string(HeaderLine));
  ExpectNoPalette(state);
}

// A rebuild that fails ends the load before the header goes in: the file's
// text stands in the store with its blank runs halved after line 0, and line
// 0 is still the file's own, so a save gives back the first line it had.
TEST(LoadDocument, FailingOnAPaletteLineLeavesLineZeroAsTheFileHadIt) {
  struct Case {
    const char* name;
    std::string first_line;
    std::vector<std::string> palette_lines;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a comment first",
       "# my  table",
       {"7,8,9", "1,worse,3"},
       "'worse' is not a valid integer value"},
      {"data first", "16,16,16", {"5,"}, "List index out of bounds (1)"},
  };
  for (const auto& [name, first_line, palette_lines, message] : cases) {
    SCOPED_TRACE(name);
    std::string text = LayoutText(palette_lines);
    text.replace(0, text.find("\r\n"), first_line);
    text.insert(text.find("admiral"), "#    spaced   out\r\n");
    const TempFolder folder;
    const fs::path path = folder.File("carcols.dat");
    WriteBytes(path, text);

    EditorState state;
    EXPECT_EQ(ErrorMessage([&] { LoadDocument(state, path); }), message);
    std::string halved = text;
    halved.replace(halved.find("#    spaced   out"), 17, "#  spaced  out");
    EXPECT_EQ(state.document.Text(), halved);
    EXPECT_EQ(state.document.GetLine(0), first_line);

    SaveDocument(state.document, path);
    EXPECT_EQ(ReadBytes(path), halved);
  }
}

}  // namespace
}  // namespace tintwright
