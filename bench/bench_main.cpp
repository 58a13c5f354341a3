// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// make bench: the load, save, listing and edit costs of the core, each
// printed as a ratio against a baseline measured in the same run. See
// docs/performance.md for what each figure means and its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "baselines.h"
#include "carcols_sample.h"
#include "document/blank_runs.h"
#include "document/document_file.h"
#include "document/palette.h"
#include "editing/combinations.h"
#include "editing/palette_colors.h"
#include "history_bench.h"
#include "memory_mode.h"
#include "peak_memory.h"
#include "ratio_reporter.h"
#include "timed_edits.h"
#include "window_path_bench.h"

namespace tintwright::bench {
namespace {

namespace fs = std::filesystem;

// Writes sample files to a temporary folder, registers timings of the core and of its baselines on
// them, runs them all and prints one divided by the other. Registration and printing are tied
// together only by the benchmark names: PrintRatios builds the same strings again and asks the
// reporter for their seconds, and a name without a time gives an empty ratio. Samples must be
// written before the run and stay until the printing is over, since the peak memory figures load
// the largest one again.
constexpr std::size_t kMegabyte = 1 << 20;
constexpr int kSizesInMegabytes[] = {1, 16, 128};
constexpr int kBanshee = 4;

// The stream is a temporary, so it is flushed and closed when the statement ends, before a
// benchmark opens the file.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

EditorState Loaded(const std::string& path) {
  EditorState state;
  LoadDocument(state, path);
  return state;
}

// Each body reads the clock around the step it measures and passes the difference to
// SetIterationTime, so set-up and undoing inside the loop stay outside the timed span.
void Register(const std::string& name, std::function<void(benchmark::State&)> body) {
  RegisterTimed(name, benchmark::kMillisecond, std::move(body));
}

void RegisterLoadAndSave(const std::string& folder, int megabytes, Memory memory) {
  // For fresh memory and 16 MB this is "/fresh/16MB". PrintRatios builds the same suffix, so a
  // change here needs the same change there.
  const std::string suffix =
      std::string("/") + MemoryName(memory) + "/" + std::to_string(megabytes) + "MB";
  const std::string path = folder + "/carcols-" + std::to_string(megabytes) + "MB.dat";
  // The body runs long after this function has returned, so it captures copies of the path and the
  // memory mode.
  Register("Load" + suffix, [=](benchmark::State& state) {
    // The malloc settings hold for the whole process, and a benchmark with the other mode may have
    // run just before, so each body here sets its own before it allocates.
    UseMemory(memory);
    for (auto _ : state) {
      // Each turn loads into a new state. It is made before the clock starts and freed after it
      // stops, so neither cost is in the figure.
      auto editor = std::make_unique<EditorState>();
      const auto start = Clock::now();
      LoadDocument(*editor, path);
      state.SetIterationTime(Since(start));
    }
  });
  // The outer lambda may capture by reference because it is only called inside this function; the
  // inner one is kept for later and copies what it uses.
  const auto register_baseline = [&](const std::string& name, Text (*read)(const std::string&)) {
    Register(name + suffix, [=](benchmark::State& state) {
      UseMemory(memory);
      for (auto _ : state) {
        // Declared outside the timed span, so that freeing the buffer is not measured.
        Text text;
        const auto start = Clock::now();
        text = read(path);
        state.SetIterationTime(Since(start));
        // Keeps the compiler from dropping a read whose result is otherwise unused.
        benchmark::DoNotOptimize(text.bytes.get());
      }
    });
  };
  register_baseline("LoadBaselineMemchr", ReadWithCrLfBreaksByMemchr);
  register_baseline("LoadBaselineCoreScan", ReadWithCrLfBreaksByCoreScan);
  // Every timed save replaces an existing file, as a save over a loaded one does.
  const std::string saved = folder + "/saved-" + std::to_string(megabytes) + "MB.dat";
  Register("Save" + suffix, [=](benchmark::State& state) {
    UseMemory(memory);
    const EditorState editor = Loaded(path);
    SaveDocument(editor.document, saved);
    for (auto _ : state) {
      const auto start = Clock::now();
      SaveDocument(editor.document, saved);
      state.SetIterationTime(Since(start));
    }
    // The save and its two baselines share this path, so each removes the file when done and the
    // next one starts by creating its own.
    fs::remove(saved);
  });
  const auto register_save_baseline = [&](const std::string& name, std::size_t piece_size) {
    Register(name + suffix, [=](benchmark::State& state) {
      UseMemory(memory);
      // The baseline writes the text the loaded document gives, not the sample's raw bytes, and
      // the load that makes it is not timed.
      const std::string text = Loaded(path).document.Text();
      ReplaceAtomically(saved, text, piece_size);
      for (auto _ : state) {
        const auto start = Clock::now();
        ReplaceAtomically(saved, text, piece_size);
        state.SetIterationTime(Since(start));
      }
      fs::remove(saved);
    });
  };
  // With the largest size_t as the limit, std::min in ReplaceAtomically always picks all the bytes
  // that remain.
  register_save_baseline("SaveBaselineWhole", std::numeric_limits<std::size_t>::max());
  // The size of the pieces a save hands over when its lines fall into short runs.
  register_save_baseline("SaveBaselinePieces", 256 * 1024);
}

void RegisterPairEdits(const std::string& path, const std::string& size) {
  Register("PairAdd/" + size, [=](benchmark::State& state) {
    EditorState editor = Loaded(path);
    YesPrompts yes;
    ListCombinations(editor, kBanshee);
    // The line before the first add. Putting it back after each turn, untimed, keeps it from
    // growing by a pair per turn, which would make later turns slower.
    const std::string line = editor.document.GetLine(editor.VehicleLine);
    for (auto _ : state) {
      const auto start = Clock::now();
      AddTypedCombination(editor, yes, kBanshee, "1", "2");
      state.SetIterationTime(Since(start));
      editor.document.PutLine(editor.VehicleLine, line);
    }
  });
  Register("PairDelete/" + size, [=](benchmark::State& state) {
    EditorState editor = Loaded(path);
    YesPrompts yes;
    ListCombinations(editor, kBanshee);
    // The picked pair is the one each turn adds, so every timed delete has a pair to remove.
    editor.PickedFirst = "1";
    editor.PickedSecond = "2";
    for (auto _ : state) {
      AddTypedCombination(editor, yes, kBanshee, "1", "2");
      const auto start = Clock::now();
      DeletePickedCombination(editor, yes, kBanshee);
      state.SetIterationTime(Since(start));
    }
  });
}

void RegisterColourEdits(const std::string& path) {
  Register("ColourAdd/16MB", [=](benchmark::State& state) {
    EditorState editor = Loaded(path);
    YesPrompts yes;
    for (auto _ : state) {
      const auto start = Clock::now();
      AddTypedColor(editor, yes, "1", "2", "3");
      state.SetIterationTime(Since(start));
      // Takes the added colour out again, untimed: after the add its line is taken to be the one
      // just before ColorInsertLine. The palette is then rebuilt from the shortened text, so each
      // turn starts with the same number of colours.
      editor.document.DeleteLine(editor.ColorInsertLine - 1);
      RebuildPalette(editor);
    }
  });
  Register("ColourDelete/16MB", [=](benchmark::State& state) {
    EditorState editor = Loaded(path);
    YesPrompts yes;
    for (auto _ : state) {
      AddTypedColor(editor, yes, "1", "2", "3");
      const auto start = Clock::now();
      // The sample has colours 0 to 94, so the one just added is number 95. Deleting it brings the
      // count back to 95, and the number fits again on the next turn.
      DeleteTypedColor(editor, yes, "95");
      state.SetIterationTime(Since(start));
    }
  });
  // The baseline for both colour edits: PrintRatios divides the add by one such pass and the
  // delete by two. The document is kept from turn to turn, not loaded anew.
  Register("BlankPassAndRebuild/16MB", [=](benchmark::State& state) {
    EditorState editor = Loaded(path);
    for (auto _ : state) {
      const auto start = Clock::now();
      CollapseDoubleBlanks(editor.document);
      RebuildPalette(editor);
      state.SetIterationTime(Since(start));
    }
  });
}

void RegisterLongLine(const std::string& folder, int kilobytes) {
  const std::string path = folder + "/long-line-" + std::to_string(kilobytes) + "KB.dat";
  // This sample is written while registering, so `folder` must exist by then.
  WriteFile(path, CarcolsWithLongLine(static_cast<std::size_t>(kilobytes) * 1024));
  const std::string size = std::to_string(kilobytes) + "KB";
  Register("ListLongLine/" + size, [=](benchmark::State& state) {
    EditorState editor = Loaded(path);
    for (auto _ : state) {
      const auto start = Clock::now();
      // Vehicle 0 is the one whose line CarcolsWithLongLine fills up to the size.
      ListCombinations(editor, 0);
      state.SetIterationTime(Since(start));
    }
  });
  Register("PairAddLongLine/" + size, [=](benchmark::State& state) {
    EditorState editor = Loaded(path);
    YesPrompts yes;
    ListCombinations(editor, 0);
    const std::string line = editor.document.GetLine(editor.VehicleLine);
    for (auto _ : state) {
      const auto start = Clock::now();
      AddTypedCombination(editor, yes, 0, "1", "2");
      state.SetIterationTime(Since(start));
      editor.document.PutLine(editor.VehicleLine, line);
    }
  });
}

std::optional<double> Ratio(std::optional<double> a, std::optional<double> b, double scale = 1) {
  if (!a || !b) return std::nullopt;
  return *a / (*b * scale);
}

// The faster of the two ways to find the breaks, in this run.
std::optional<double> LoadBaseline(const RatioReporter& times, const std::string& suffix) {
  const auto memchr = times.Seconds("LoadBaselineMemchr" + suffix);
  const auto core_scan = times.Seconds("LoadBaselineCoreScan" + suffix);
  // With only one of the two measured the faster is unknown, so there is no baseline at all.
  if (!memchr || !core_scan) return std::nullopt;
  return std::min(*memchr, *core_scan);
}

// The faster of the two ways to write the bytes, in this run.
std::optional<double> SaveBaseline(const RatioReporter& times, const std::string& suffix) {
  const auto whole = times.Seconds("SaveBaselineWhole" + suffix);
  const auto pieces = times.Seconds("SaveBaselinePieces" + suffix);
  if (!whole || !pieces) return std::nullopt;
  return std::min(*whole, *pieces);
}

void PrintRatios(const RatioReporter& times, const std::string& program,
                 const std::string& folder) {
  std::printf("\nRatios (medians of this run)\n");
  for (const Memory memory : {Memory::kFresh, Memory::kWarm}) {
    const std::string m = MemoryName(memory);
    for (const int mb : kSizesInMegabytes) {
      const std::string s = "/" + m + "/" + std::to_string(mb) + "MB";
      PrintRatio("load " + m + " " + std::to_string(mb) + " MB / (read + CR LF copy)",
                 Ratio(times.Seconds("Load" + s), LoadBaseline(times, s)), 1.5);
    }
    // Names two sizes directly, so 1 and 128 must stay in kSizesInMegabytes or this ratio comes
    // out empty.
    PrintRatio(
        "load " + m + " time per MB, 128 MB / 1 MB",
        Ratio(times.Seconds("Load/" + m + "/128MB"), times.Seconds("Load/" + m + "/1MB"), 128),
        1.15);
    // How much of that the machine itself adds once the file no longer fits
    // in the caches.
    if (const auto growth = Ratio(LoadBaseline(times, "/" + m + "/128MB"),
                                  LoadBaseline(times, "/" + m + "/1MB"), 128)) {
      std::printf("%-58s %8.3f (context)\n",
                  ("load baseline " + m + " time per MB, 128 MB / 1 MB").c_str(), *growth);
    }
    for (const int mb : kSizesInMegabytes) {
      const std::string s = "/" + m + "/" + std::to_string(mb) + "MB";
      PrintRatio("save " + m + " " + std::to_string(mb) + " MB / atomic replace",
                 Ratio(times.Seconds("Save" + s), SaveBaseline(times, s)), 1.2);
    }
  }
  // The line is 8 times as long, so a cost that grows in step with its length gives 1, while a
  // quadratic one gives 64 / 8 = 8.
  PrintRatio("list 64 KB line / (8 x list 8 KB line)",
             Ratio(times.Seconds("ListLongLine/64KB"), times.Seconds("ListLongLine/8KB"), 8), 1.25);
  PrintRatio("pair add on 64 KB line / (8 x on 8 KB line)",
             Ratio(times.Seconds("PairAddLongLine/64KB"), times.Seconds("PairAddLongLine/8KB"), 8),
             1.25);
  // No scale here: a pair edit changes one line, so a cost independent of the file's size gives 1,
  // and one that grows with the file gives about 16.
  PrintRatio("pair add 16 MB / 1 MB",
             Ratio(times.Seconds("PairAdd/16MB"), times.Seconds("PairAdd/1MB")), 1.25);
  PrintRatio("pair delete 16 MB / 1 MB",
             Ratio(times.Seconds("PairDelete/16MB"), times.Seconds("PairDelete/1MB")), 1.25);
  PrintRatio("colour add 16 MB / (blank pass + rebuild)",
             Ratio(times.Seconds("ColourAdd/16MB"), times.Seconds("BlankPassAndRebuild/16MB")),
             1.5);
  PrintRatio(
      "colour delete 16 MB / (2 x (blank pass + rebuild))",
      Ratio(times.Seconds("ColourDelete/16MB"), times.Seconds("BlankPassAndRebuild/16MB"), 2), 1.5);
  if (const auto listing = times.Seconds("ListLongLine/64KB")) {
    // The reporter gives seconds; the factor turns them into milliseconds.
    std::printf("%-58s %8.3f ms (context)\n", "list 64 KB line", *listing * 1000);
  }

  const std::string largest = folder + "/carcols-128MB.dat";
  // file_size throws when the file is missing, so main must have written the 128 MB sample,
  // whichever benchmarks were run.
  const double file = static_cast<double>(fs::file_size(largest));
  // The flag chooses what is measured: false for the core's load, true for the baseline. Dividing
  // by the file's size makes it a multiple of that size.
  PrintRatio("peak load memory 128 MB / file (above idle)",
             PeakLoadMemory(program, false, largest) / file, 1.3);
  std::printf("%-58s %8.3f (context)\n", "peak baseline memory 128 MB / file",
              PeakLoadMemory(program, true, largest) / file);
}

}  // namespace
}  // namespace tintwright::bench

int main(int argc, char** argv) {
  using namespace tintwright::bench;
  // Must come first: a process started only to measure a peak does that and leaves here. Going on,
  // it would write the samples over again and delete the folder its parent is still using.
  if (RunPeakMeasurement(argc, argv) || RunCheckPeakMeasurement(argc, argv) ||
      RunHistoryPeakMeasurement(argc, argv)) {
    return 0;
  }

  const fs::path folder = fs::temp_directory_path() / "tintwright-bench";
  fs::create_directories(folder);
  for (const int mb : kSizesInMegabytes) {
    WriteFile((folder / ("carcols-" + std::to_string(mb) + "MB.dat")).string(),
              CarcolsSample(static_cast<std::size_t>(mb) * kMegabyte));
  }
  for (const int mb : kSizesInMegabytes) {
    for (const Memory memory : {Memory::kFresh, Memory::kWarm}) {
      RegisterLoadAndSave(folder.string(), mb, memory);
    }
  }
  // The sizes here must be among those written above, and the labels are part of the names
  // PrintRatios looks up.
  RegisterPairEdits((folder / "carcols-1MB.dat").string(), "1MB");
  RegisterPairEdits((folder / "carcols-16MB.dat").string(), "16MB");
  RegisterColourEdits((folder / "carcols-16MB.dat").string());
  RegisterLongLine(folder.string(), 8);
  RegisterLongLine(folder.string(), 64);
  RegisterWindowPath(folder.string());
  RegisterHistory(folder.string());

  RatioReporter reporter;
  // Fills the reporter, so the three printing calls have to come after it.
  RunInterleaved(argc, argv, reporter);
  // The link leads to the running binary however it was started, while argv[0] may be a bare name
  // found through PATH. The printing functions need it to start the program again for the peak
  // measurements.
  const std::string program = fs::read_symlink("/proc/self/exe").string();
  PrintRatios(reporter, program, folder.string());
  PrintWindowPathRatios(reporter, program, folder.string());
  PrintHistoryRatios(reporter, program, folder.string());
  // Only now, since the printing above still loads the 128 MB sample.
  fs::remove_all(folder);
  return 0;
}
