// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole editing session on arbitrary file bytes: load them, list every
// vehicle, then pair and colour edits chosen by the input (which also
// answers every prompt), and save. After every step the document must read
// as the one text it stands for, and the saved file must hold that text.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "document/blank_runs.h"
#include "document/bytes/read_to_end.h"
#include "document/document_file.h"
#include "document/editor_error.h"
#include "document/fixed_texts.h"
#include "document/palette.h"
#include "document/table_reading.h"
#include "editing/combinations.h"
#include "editing/open_document.h"
#include "editing/palette_colors.h"
#include "editing/recolor.h"
#include "fuzz_input.h"
#include "one_text.h"

namespace {

using namespace tintwright;

// Plays one editing session chosen by the input's bytes and compares the editor's document with
// OneText, a model that works on one plain string. A single FuzzInput feeds it: the first bytes
// become the file on disk, the later ones pick vehicles, edits and typed texts. InputPrompts reads
// from that same object, so a prompt raised inside a command uses up bytes that a later step would
// otherwise get. Run lets an EditorError end a command but not the session, and the comparison
// follows whether or not the command threw. The session closes by saving the document and reading
// the file back.
class InputPrompts : public Prompts {
 public:
  explicit InputPrompts(FuzzInput& input) : input_(input) {}
  // Multiples of four decline, the rest accept: a byte of 8 says no, 9 says yes. Most prompts thus
  // let the edit behind them go ahead.
  bool ConfirmPrompt(const std::string&) override { return input_.Byte() % 4 != 0; }
  void InfoMessage(const std::string&) override {}

 private:
  FuzzInput& input_;
};

// The process id keeps fuzzing processes that run side by side in one temporary folder from
// overwriting each other's files.
std::string SessionFile(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("tintwright-fuzz-" + std::to_string(getpid()) + "-" + name))
      .string();
}

// The files one fuzzing process works on, removed when it exits.
struct SessionFiles {
  std::string loaded = SessionFile("loaded.dat");
  std::string saved = SessionFile("saved.dat");
  SessionFiles() = default;
  // A copy's destructor would remove files the original still works on.
  SessionFiles(const SessionFiles&) = delete;
  SessionFiles& operator=(const SessionFiles&) = delete;
  ~SessionFiles() {
    // With an error code, remove reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove(loaded, ignored);
    std::filesystem::remove(saved, ignored);
  }
};

void WriteFile(const std::string& path, const std::string& bytes) {
  // Binary mode, as the model is built from these same bytes and must not differ by a translated
  // line break.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  FuzzCheck(file != nullptr, "cannot write the session file");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::string ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  FuzzCheck(file != nullptr, "cannot read the saved file");
  const std::string bytes = ReadToEnd(file);
  std::fclose(file);
  return bytes;
}

void ExpectConsistent(const LineDocument& document) {
  // Built from the document's own text, so this compares two views of one state; it does not judge
  // what an edit did.
  const OneText model{document.Text()};
  const int count = model.LineCount();
  FuzzCheck(document.LineCount() == count, "line count differs from the text");
  // Goes past both ends on purpose, where the model gives an empty line. For "a\r\nb" the count is
  // 2, so -1, 2 and 3 must read as empty.
  for (int i = -1; i <= count + 1; ++i) {
    FuzzCheck(document.GetLine(i) == model.GetLine(i), "a line differs from the text");
  }
}

// Runs one editor command as the window would: an EditorError is reported
// and the session goes on.
template <typename Command>
void Run(Command&& command) {
  try {
    command();
  } catch (const EditorError&) {
  }
}

// A typed colour number: mostly small ones, now and then any text.
std::string Typed(FuzzInput& input) {
  if (input.Byte() % 8 == 0) return input.Text(6);
  return std::to_string(input.Index(40, 70));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made by the first input and kept until the process exits, so later inputs overwrite the same
  // two files.
  static const SessionFiles files;
  const std::string& loaded_path = files.loaded;
  const std::string& saved_path = files.saved;
  FuzzInput input(data, size);
  const std::string bytes = input.Text(255) + input.Text(255);
  WriteFile(loaded_path, bytes);

  EditorState state;
  InputPrompts prompts(input);
  int vehicle = input.Index(0, 3);
  bool loaded = true;
  try {
    OpenDocument(state, loaded_path, vehicle);
  } catch (const EditorError&) {
    // A refused file does not end the session: the document must still hold the file's text, only
    // without the header line put in below.
    loaded = false;
  }
  OneText expected{NormalisedBreaks(bytes)};
  expected.CollapseDoubleBlanks();
  if (loaded) expected.PutLine(0, HeaderLine);
  FuzzCheck(state.document.Text() == expected.text, "the load differs from the file's text");
  ExpectConsistent(state.document);

  for (int v = 0; v < static_cast<int>(VehicleTable.size()); ++v) {
    Run([&] { ListCombinations(state, v); });
  }
  for (int step = 0; step < 32 && !input.Empty(); ++step) {
    // Cases 0 to 5 are named and the remainder 6 falls to the recolouring: a byte of 13 recolours.
    switch (input.Byte() % 7) {
      case 0:
        // Stays the current vehicle for the pair edits of later steps, even when listing it
        // throws.
        vehicle = input.Index(0, 110);
        Run([&] { ListCombinations(state, vehicle); });
        break;
      case 1:
        // An empty list would make the remainder below a division by zero.
        if (!state.Rows.empty()) {
          const CombinationRow& row = state.Rows[input.Byte() % state.Rows.size()];
          state.PickedFirst = row.first;
          state.PickedSecond = row.second.value_or("");
        }
        break;
      case 2:
        Run([&] { AddTypedCombination(state, prompts, vehicle, Typed(input), Typed(input)); });
        break;
      case 3:
        Run([&] { DeletePickedCombination(state, prompts, vehicle); });
        break;
      case 4:
        Run([&] { AddTypedColor(state, prompts, Typed(input), Typed(input), Typed(input)); });
        break;
      case 5:
        Run([&] { DeleteTypedColor(state, prompts, Typed(input)); });
        break;
      default: {
        const int number = input.Index(0, 110);
        const Color color = MakeColor(input.Byte(), input.Byte(), input.Byte());
        // Asked before the command runs, so that it judges the same state the command meets. Only
        // a recolouring that was not refused must read back as the exact colour.
        const bool refused = RecolorRefusalOf(state, number).has_value();
        Run([&] { RecolorPaletteColor(state, number, color); });
        if (!refused) {
          FuzzCheck(ReadPaletteLine(state.document.LineView(PaletteFirstLine + number)) == color,
                    "a recoloured line reads otherwise");
        }
        break;
      }
    }
    ExpectConsistent(state.document);
  }

  // Not wrapped in Run: an EditorError from saving is no normal outcome here.
  SaveDocument(state.document, saved_path);
  FuzzCheck(ReadFile(saved_path) == state.document.Text(), "the saved file differs");
  return 0;
}
