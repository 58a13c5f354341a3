// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editing/recolor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/table_check.h"
#include "document/palette.h"
#include "editing/edit_history.h"
#include "editing/sample_table.h"

namespace tintwright {
namespace {

Color Rgb(int red, int green, int blue) { return MakeColor(red, green, blue); }

// Every line form real tables use, and the odd ones the reading accepts:
// only the three numbers change, and the line reads back as the colour.
TEST(RecoloredLine, RewritesTheThreeNumbersAndKeepsEveryOtherByte) {
  const struct {
    std::string line;
    Color color;
    std::string rewritten;
  } cases[] = {
      {"0,0,0\t\t# 0 black", Rgb(1, 2, 3), "1,2,3\t\t# 0 black"},
      {"245,245,245\t# 1 white", Rgb(0, 0, 0), "0,0,0\t# 1 white"},
      {"10,20,5 # 95 Userdefined color", Rgb(255, 0, 0), "255,0,0 # 95 Userdefined color"},
      {"7,8,9", Rgb(100, 200, 255), "100,200,255"},
      {"  7, 8 ,\t9 # x", Rgb(1, 2, 3), "  1, 2 ,\t3 # x"},
      {"300,0,0", Rgb(12, 34, 56), "12,34,56"},
      {"-1,0,0 # minus", Rgb(255, 0, 0), "255,0,0 # minus"},
      // Read as blue 25; the whole number goes, not its first three digits.
      {"10,20,0255 # x", Rgb(10, 20, 48), "10,20,48 # x"},
      {"1,2,+255", Rgb(1, 2, 7), "1,2,7"},
      {"$10,x1F,0X2", Rgb(4, 5, 6), "4,5,6"},
      {"1,2,3#c", Rgb(1, 2, 255), "1,2,255#c"},
      {"1,2,3 4", Rgb(1, 2, 99), "1,2,99 4"},
      {"1,2,3,4 # more fields", Rgb(9, 9, 9), "9,9,9,4 # more fields"},
      // Control bytes before the cut stay with what follows it.
      {"1,2,12\x0b#c", Rgb(1, 2, 4), "1,2,4\x0b#c"},
      {"1,2,12\x0b\x0b #", Rgb(1, 2, 4), "1,2,4\x0b\x0b #"},
      // Windows-1251 letters in the comment ("красный").
      {"132,4,16 # 3 \xea\xf0\xe0\xf1\xed\xfb\xe9", Rgb(255, 0, 0),
       "255,0,0 # 3 \xea\xf0\xe0\xf1\xed\xfb\xe9"},
      {"1,2,3\t# \xc0, \xc1,\xc2", Rgb(40, 50, 60), "40,50,60\t# \xc0, \xc1,\xc2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_NO_THROW(ReadPaletteLine(c.line));
    const std::string rewritten = RecoloredLine(c.line, c.color);
    EXPECT_EQ(rewritten, c.rewritten);
    EXPECT_EQ(ReadPaletteLine(rewritten), c.color);
  }
}

// Every colour a dialog can give reads back, whatever the length of the
// numbers it replaces.
TEST(RecoloredLine, ReadsBackAsEveryComponentValue) {
  const std::vector<std::string> lines = {"0,0,0\t\t# 0 black", "100,100,100 # x", "1,1,1",
                                          "1,1,12\x0b\x0b #", "1,1,0255#"};
  for (const std::string& line : lines) {
    for (int value = 0; value < 256; ++value) {
      const Color color = Rgb(value, 255 - value, value / 3);
      ASSERT_EQ(ReadPaletteLine(RecoloredLine(line, color)), color) << line << " " << value;
    }
  }
}

TEST(RecolorRefusalOf, RefusesAColourTheEditorDidNotReadFromItsLine) {
  const struct {
    int broken_line;  // a palette line made unreadable first, or 0
    int number;
    std::optional<RecolorRefusal> refusal;
  } cases[] = {
      {0, 0, std::nullopt},
      {0, 94, std::nullopt},
      {0, 95, RecolorRefusal::kNoSuchColor},
      {0, -1, RecolorRefusal::kNoSuchColor},
      // The rebuild stops at line 40, colour 9, which stays black.
      {40, 8, std::nullopt},
      {40, 9, RecolorRefusal::kUnreadable},
      {40, 10, RecolorRefusal::kNotRead},
      {40, 94, RecolorRefusal::kNotRead},
      // A last line that fails leaves the palette whole, that colour black.
      {125, 94, RecolorRefusal::kUnreadable},
      {125, 93, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.broken_line) + ": " + std::to_string(c.number));
    EditorState state = LoadedSampleTable();
    if (c.broken_line != 0) {
      state.document.PutLine(c.broken_line, "1x,2,3 # broken");
      EXPECT_ANY_THROW(RebuildPalette(state));
    }
    EXPECT_EQ(RecolorRefusalOf(state, c.number), c.refusal);
  }
}

TEST(RecolorPaletteColor, IsOneStepThatUndoesByteForByte) {
  EditorState state = LoadedSampleTable();
  const std::string loaded = state.document.Text();
  const EditorState before = state;
  EditHistory history(state);

  history.BeginCommand();
  RecolorPaletteColor(state, 3, Rgb(255, 0, 0));
  history.EndCommand();

  EXPECT_EQ(state.document.GetLine(34), "255,0,0\t# 3 cherry red");
  std::string expected = loaded;
  expected.replace(expected.find("24,37,48\t# 3"), 8, "255,0,0");
  EXPECT_EQ(state.document.Text(), expected);
  EXPECT_EQ(state.Palette[3], Rgb(255, 0, 0));
  // Nothing moved: the layout numbers and every other colour are as before.
  EXPECT_EQ(state.CarLine, before.CarLine);
  EXPECT_EQ(state.PaletteCount, before.PaletteCount);
  for (std::size_t n = 0; n < state.Palette.size(); ++n) {
    if (n != 3) {
      EXPECT_EQ(state.Palette[n], before.Palette[n]) << n;
    }
  }
  EXPECT_TRUE(history.Modified());

  const Replayed undone = history.Undo();
  EXPECT_EQ(undone.one_line, 34);
  EXPECT_EQ(state.document.Text(), loaded);
  EXPECT_EQ(state.Palette, before.Palette);
  EXPECT_FALSE(history.Modified());
  EXPECT_FALSE(history.Undo().done);

  history.Redo();
  EXPECT_EQ(state.document.Text(), expected);
  EXPECT_EQ(state.Palette[3], Rgb(255, 0, 0));
}

TEST(RecolorPaletteColor, ChangesNothingForARefusedColour) {
  EditorState state = LoadedSampleTable();
  state.document.PutLine(40, "1x,2,3 # broken");
  EXPECT_ANY_THROW(RebuildPalette(state));
  const EditorState before = state;
  EditHistory history(state);

  for (const int number : {9, 10, 95, -1}) {
    history.BeginCommand();
    RecolorPaletteColor(state, number, Rgb(1, 2, 3));
    history.EndCommand();
  }

  EXPECT_EQ(state.document, before.document);
  EXPECT_EQ(state.Palette, before.Palette);
  EXPECT_FALSE(history.Undo().done);
}

// The check kept through the rewritten line says what a fresh one says.
TEST(RecolorPaletteColor, LeavesTheCheckToTheOneLine) {
  EditorState state = LoadedSampleTable();
  state.document.PutLine(36, "300,-1,0255\t# 5 odd numbers");
  RebuildPalette(state);
  TableCheck kept;
  kept.Reload(state);

  RecolorPaletteColor(state, 5, Rgb(0, 128, 255));
  kept.LineChanged(state, 36);

  TableCheck fresh;
  fresh.Reload(state);
  EXPECT_EQ(kept.Findings(), fresh.Findings());
  EXPECT_EQ(state.document.GetLine(36), "0,128,255\t# 5 odd numbers");
  EditorState rebuilt = state;
  RebuildPalette(rebuilt);
  EXPECT_EQ(rebuilt.Palette, state.Palette);
}

}  // namespace
}  // namespace tintwright
