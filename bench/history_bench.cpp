// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_bench.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "document/document_file.h"
#include "document/palette.h"
#include "document/table_reading.h"
#include "editing/combinations.h"
#include "editing/edit_history.h"
#include "editing/palette_colors.h"
#include "editing/recolor.h"
#include "memory_mode.h"
#include "peak_memory.h"
#include "timed_edits.h"
#include "window_rules/menu_items.h"

namespace tintwright::bench {
namespace {

constexpr int kBanshee = 4;
constexpr std::string_view kHistoryPeakFlag = "--peak-history=";

void Register(const std::string& name, std::function<void(benchmark::State&)> body) {
  RegisterTimed(name, benchmark::kMicrosecond, std::move(body));
}

// One command as the window runs it, through the history.
void Recorded(EditHistory& history, const std::function<void()>& command) {
  history.BeginCommand();
  command();
  history.EndCommand();
}

void AddColour(EditorState& state) {
  YesPrompts yes;
  AddTypedColor(state, yes, "1", "2", "3");
}

void DeleteColour(EditorState& state) {
  YesPrompts yes;
  DeleteTypedColor(state, yes, "95");
}

void RegisterPairUndo(const std::string& path, const std::string& size) {
  Register("PairUndoRedo/" + size, [=](benchmark::State& bench) {
    UseMemory(Memory::kWarm);
    EditorState state;
    LoadDocument(state, path);
    EditHistory history(state);
    YesPrompts yes;
    ListCombinations(state, kBanshee);
    Recorded(history, [&] { AddTypedCombination(state, yes, kBanshee, "1", "2"); });
    for (auto _ : bench) {
      const auto start = Clock::now();
      history.Undo();
      history.Redo();
      bench.SetIterationTime(Since(start));
    }
  });
}

// Colour 3 recoloured and taken back again: a line rewritten in place and
// one palette entry, whatever the size of the file.
void RegisterRecolorUndo(const std::string& path, const std::string& size) {
  Register("RecolorAndUndo/" + size, [=](benchmark::State& bench) {
    UseMemory(Memory::kWarm);
    EditorState state;
    LoadDocument(state, path);
    EditHistory history(state);
    for (auto _ : bench) {
      const auto start = Clock::now();
      Recorded(history, [&] { RecolorPaletteColor(state, 3, MakeColor(255, 0, 0)); });
      history.Undo();
      bench.SetIterationTime(Since(start));
    }
    if (state.document.LineView(PaletteFirstLine + 3).starts_with("255,0,0")) {
      bench.SkipWithError("the recolour was not undone");
    }
  });
}

// The loaded sample after the colour command `before` and its undo, so its
// lines are held as they are at each turn of a loop of command and undo: a
// colour add halves the blank runs the load left (a run of three became
// two), and its undo puts them back.
EditorState Prepared(const std::string& path, void (*before)(EditorState&)) {
  EditorState state;
  LoadDocument(state, path);
  EditHistory history(state);
  Recorded(history, [&] { AddColour(state); });
  history.Undo();
  if (before != nullptr) Recorded(history, [&] { before(state); });
  return state;
}

// `command` and its undo, each turn, against `command` alone on a fresh copy
// of the same text.
void RegisterColourUndo(const std::string& path, const std::string& name,
                        void (*before)(EditorState&), void (*command)(EditorState&)) {
  Register(name + "AndUndo/16MB", [=](benchmark::State& bench) {
    UseMemory(Memory::kWarm);
    EditorState state = Prepared(path, before);
    EditHistory history(state);
    for (auto _ : bench) {
      const auto start = Clock::now();
      Recorded(history, [&] { command(state); });
      history.Undo();
      bench.SetIterationTime(Since(start));
    }
  });
  Register(name + "Alone/16MB", [=](benchmark::State& bench) {
    UseMemory(Memory::kWarm);
    const EditorState prepared = Prepared(path, before);
    for (auto _ : bench) {
      EditorState state = prepared;
      const auto start = Clock::now();
      command(state);
      bench.SetIterationTime(Since(start));
    }
  });
}

std::optional<double> Ratio(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return std::nullopt;
  return *a / *b;
}

// The words of the undo item after a command, as the window reads them once
// the history moved: from the one line a pair edit rewrote, or the line a
// colour edit inserted, whatever the file's size.
void RegisterUndoWords(const std::string& path, const std::string& size) {
  const std::pair<const char*, std::function<void(EditorState&)>> commands[] = {
      {"PairAdd",
       [](EditorState& state) {
         YesPrompts yes;
         AddTypedCombination(state, yes, kBanshee, "1", "2");
       }},
      {"ColourAdd", AddColour},
  };
  for (const auto& [name, command] : commands) {
    Register(std::string("UndoWords/") + name + "/" + size, [=](benchmark::State& bench) {
      UseMemory(Memory::kWarm);
      EditorState state;
      LoadDocument(state, path);
      EditHistory history(state);
      ListCombinations(state, kBanshee);
      Recorded(history, [&] { command(state); });
      for (auto _ : bench) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(UndoItem(history.NextUndo()));
        bench.SetIterationTime(Since(start));
      }
    });
  }
}

}  // namespace

void RegisterHistory(const std::string& folder) {
  RegisterPairUndo(folder + "/carcols-1MB.dat", "1MB");
  RegisterPairUndo(folder + "/carcols-16MB.dat", "16MB");
  RegisterRecolorUndo(folder + "/carcols-1MB.dat", "1MB");
  RegisterRecolorUndo(folder + "/carcols-16MB.dat", "16MB");
  RegisterUndoWords(folder + "/carcols-1MB.dat", "1MB");
  RegisterUndoWords(folder + "/carcols-16MB.dat", "16MB");
  RegisterColourUndo(folder + "/carcols-16MB.dat", "ColourAdd", nullptr, AddColour);
  // The colour deleted is the one added before.
  RegisterColourUndo(folder + "/carcols-16MB.dat", "ColourDelete", AddColour, DeleteColour);
}

void PrintHistoryRatios(const RatioReporter& times, const std::string& program,
                        const std::string& folder) {
  struct Figure {
    const char* label;
    const char* measured;
    const char* baseline;
  };
  const Figure figures[] = {
      {"undo + redo of a pair add 16 MB / 1 MB", "PairUndoRedo/16MB", "PairUndoRedo/1MB"},
      {"recolour + undo 16 MB / 1 MB", "RecolorAndUndo/16MB", "RecolorAndUndo/1MB"},
      {"colour add + undo / colour add without history, 16 MB", "ColourAddAndUndo/16MB",
       "ColourAddAlone/16MB"},
      {"colour delete + undo / colour delete without history, 16 MB", "ColourDeleteAndUndo/16MB",
       "ColourDeleteAlone/16MB"},
  };
  for (const auto& [label, measured, baseline] : figures) {
    PrintRatio(label, Ratio(times.Seconds(measured), times.Seconds(baseline)), 1.2);
  }

  const std::string largest = folder + "/carcols-128MB.dat";
  const double file = static_cast<double>(std::filesystem::file_size(largest));
  PrintRatio(
      "peak memory of 1,000 pair edits undone, 128 MB / file",
      PeakMemoryOf("'" + program + "' " + std::string(kHistoryPeakFlag) + "'" + largest + "'") /
          file,
      1.35);
}

// The load, 1,000 pair adds spread over the vehicles, and every one undone.
bool RunHistoryPeakMeasurement(int argc, char** argv) {
  if (argc != 2 || !std::string_view(argv[1]).starts_with(kHistoryPeakFlag)) return false;
  const std::string path(std::string_view(argv[1]).substr(kHistoryPeakFlag.size()));
  const long long bytes = PeakMemoryAbove([&] {
    EditorState state;
    EditHistory history(state);
    Recorded(history, [&] { LoadDocument(state, path); });
    YesPrompts yes;
    for (int edit = 0; edit < 1000; ++edit) {
      const int vehicle = edit % static_cast<int>(VehicleTable.size());
      ListCombinations(state, vehicle);
      Recorded(history, [&] { AddTypedCombination(state, yes, vehicle, "1", "2"); });
    }
    while (history.Undo().done) {
    }
    benchmark::DoNotOptimize(state.document.LineCount());
  });
  std::printf("%lld\n", bytes);
  return true;
}

}  // namespace tintwright::bench
