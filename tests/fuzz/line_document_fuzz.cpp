// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LineDocument operations chosen by the input, each applied to the document
// and to the one text it stands for; after every step both must read alike.
#include <cstdint>
#include <string>

#include "document/blank_runs.h"
#include "document/line_document.h"
#include "fuzz_input.h"
#include "one_text.h"

namespace {

using namespace tintwright;

// Drives a LineDocument and a plain-text model through the same input-chosen steps and ends the
// run at the first difference. The input's first bytes build both, then up to 64 steps edit them,
// and ExpectAlike compares them after the build and after each step. It reads lines from -1 to one
// past the count, so indices outside the document must agree too. It also compares the edited
// document with one built afresh from the text, so equality may not depend on the edits that led
// there.
void ExpectAlike(const LineDocument& document, const OneText& model) {
  FuzzCheck(document.Text() == model.text, "texts differ");
  const int count = model.LineCount();
  FuzzCheck(document.LineCount() == count, "line counts differ");
  for (int i = -1; i <= count + 1; ++i) {
    FuzzCheck(document.GetLine(i) == model.GetLine(i), "a line differs");
  }
  FuzzCheck(LineDocument::FromText(model.text) == document, "equality disagrees with the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::string bytes = input.Text(64);
  const bool halved = input.Byte() % 2 == 1;
  LineDocument document = LineDocument::FromFileBytes(
      bytes, halved ? LineDocument::BlankRuns::kHalved : LineDocument::BlankRuns::kKept);
  // The model holds text only, so line breaks and blanks are brought to the loaded form here.
  OneText model{NormalisedBreaks(bytes)};
  if (halved) model.CollapseDoubleBlanks();
  ExpectAlike(document, model);
  for (int step = 0; step < 64 && !input.Empty(); ++step) {
    const int centre = model.LineCount() / 2;
    switch (input.Byte() % 7) {
      case 0: {
        // Reaches a little past both ends: 10 lines give centre 5 and spread 7, so -2 to 12, and
        // now and then any int.
        const int index = input.Index(centre, centre + 2);
        const std::string line = input.Text(8);
        document.PutLine(index, line);
        model.PutLine(index, line);
        break;
      }
      case 1: {
        const int index = input.Index(centre, centre + 2);
        const std::string line = input.Text(8);
        FuzzCheck(document.InsertLine(index, line) == model.InsertLine(index, line),
                  "insertions disagree");
        break;
      }
      case 2: {
        const int index = input.Index(centre, centre + 2);
        document.DeleteLine(index);
        model.DeleteLine(index);
        break;
      }
      case 3:
        CollapseDoubleBlanks(document);
        model.CollapseDoubleBlanks();
        break;
      case 4: {
        // A line written from the document's own view of another line.
        const int from = input.Index(centre, centre + 2);
        const int to = input.Index(centre, centre + 2);
        // Copied before either side changes, because `from` and `to` may be the same line.
        const std::string line = model.GetLine(from);
        document.PutLine(to, document.LineView(from));
        model.PutLine(to, line);
        break;
      }
      case 5: {
        const LineDocument copy = document;
        FuzzCheck(copy == document, "a copy differs");
        break;
      }
      default: {
        const std::string text = input.Text(16);
        document = LineDocument::FromText(text);
        // Taken over unchanged: FromText, unlike FromFileBytes, must keep the text byte for byte.
        model.text = text;
        break;
      }
    }
    ExpectAlike(document, model);
  }
  return 0;
}
