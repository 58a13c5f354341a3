// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_path_bench.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "checks/table_check.h"
#include "document/document_file.h"
#include "document/palette.h"
#include "editing/combinations.h"
#include "editing/palette_colors.h"
#include "peak_memory.h"
#include "timed_edits.h"
#include "window_rules/finding_rows.h"
#include "window_rules/ignored_rows.h"
#include "window_rules/table_status.h"

namespace tintwright::bench {
namespace {

// Times the window's work around a command, without drawing, on samples of different sizes, so
// that growth with the file shows. RegisterWindowPath must come before the run and
// PrintWindowPathRatios after it, when the reporter holds the medians. Peak memory takes another
// path: the parent starts the program again with kCheckPeakFlag, and the child's
// RunCheckPeakMeasurement loads the file with its check and prints the figure.
constexpr int kBanshee = 4;
constexpr std::string_view kCheckPeakFlag = "--peak-check=";

// The editor as the window holds it after a load: the document and its
// check.
struct LoadedWindow {
  // The order matters: Reload works from the state that LoadDocument has just filled.
  explicit LoadedWindow(const std::string& path) {
    LoadDocument(state, path);
    check.Reload(state);
  }
  EditorState state;
  TableCheck check;
};

// What the window does to show a listing and a status, without drawing.
void ShowRows(const LoadedWindow& window) {
  benchmark::DoNotOptimize(
      ReadingOfRows(window.state.Rows.size(),
                    window.check.VehicleAt(window.state.document, window.state.VehicleLine)));
}

// Builds the summary and one line of text for each finding, so its cost grows with the number of
// findings. DoNotOptimize keeps the compiler from dropping texts that nothing else uses.
void ShowStatus(const LoadedWindow& window) {
  const std::vector<Finding> findings = window.check.Findings();
  std::string details;
  for (const Finding& finding : findings) details += RussianFindingLine(finding) + "\n";
  benchmark::DoNotOptimize(StatusSummary(findings.size(), window.check.ForOtherGame()));
  benchmark::DoNotOptimize(details.data());
}

void Register(const std::string& name, std::function<void(benchmark::State&)> body) {
  RegisterTimed(name, benchmark::kMicrosecond, std::move(body));
}

// The bodies run later, in RunInterleaved, when `path` and `size` may be gone; they capture by
// value for that reason. Each body loads its own window before the loop, so the load is not timed.
void RegisterSize(const std::string& path, const std::string& size) {
  Register("WindowList/" + size, [=](benchmark::State& bench) {
    LoadedWindow window(path);
    for (auto _ : bench) {
      const auto start = Clock::now();
      ListCombinations(window.state, kBanshee);
      ShowRows(window);
      bench.SetIterationTime(Since(start));
    }
  });
  Register("WindowPairAdd/" + size, [=](benchmark::State& bench) {
    LoadedWindow window(path);
    YesPrompts yes;
    ListCombinations(window.state, kBanshee);
    // A copy of the line before any pair is added, for putting it back after each iteration.
    const std::string line = window.state.document.GetLine(window.state.VehicleLine);
    for (auto _ : bench) {
      const auto start = Clock::now();
      AddTypedCombination(window.state, yes, kBanshee, "1", "2");
      window.check.LineChanged(window.state, window.state.VehicleLine);
      ShowRows(window);
      ShowStatus(window);
      bench.SetIterationTime(Since(start));
      // Undone after the time is taken. Without this, pairs would pile up on the line and later
      // iterations would measure a longer one. The check is told as well, so that its findings
      // match the restored line.
      window.state.document.PutLine(window.state.VehicleLine, line);
      window.check.LineChanged(window.state, window.state.VehicleLine);
    }
  });
  Register("WindowColourAdd/" + size, [=](benchmark::State& bench) {
    LoadedWindow window(path);
    YesPrompts yes;
    for (auto _ : bench) {
      const auto start = Clock::now();
      AddTypedColor(window.state, yes, "1", "2", "3");
      // The whole check is reloaded here, where a pair add passes on just its one line. The times
      // of this benchmark are printed as context, with no ratio or goal.
      window.check.Reload(window.state);
      ShowStatus(window);
      bench.SetIterationTime(Since(start));
      // Takes out the line before the insert position and rebuilds the palette, untimed, so the
      // table does not grow from one iteration to the next. The check is left as it is, because
      // the next iteration reloads it.
      window.state.document.DeleteLine(window.state.ColorInsertLine - 1);
      RebuildPalette(window.state);
    }
  });
}

// If either benchmark did not run, for instance because a filter left it out, there is no ratio
// and PrintRatio skips the line.
std::optional<double> Ratio(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return std::nullopt;
  return *a / *b;
}

void PrintContext(const std::string& label, std::optional<double> seconds) {
  if (seconds) std::printf("%-58s %8.3f ms (context)\n", label.c_str(), *seconds * 1000);
}

}  // namespace

void RegisterWindowPath(const std::string& folder) {
  RegisterSize(folder + "/carcols-1MB.dat", "1MB");
  RegisterSize(folder + "/carcols-16MB.dat", "16MB");
}

void PrintWindowPathRatios(const RatioReporter& times, const std::string& program,
                           const std::string& folder) {
  PrintRatio("window: list a vehicle 16 MB / 1 MB",
             Ratio(times.Seconds("WindowList/16MB"), times.Seconds("WindowList/1MB")), 1.2);
  PrintRatio("window: pair add with its status 16 MB / 1 MB",
             Ratio(times.Seconds("WindowPairAdd/16MB"), times.Seconds("WindowPairAdd/1MB")), 1.2);
  PrintContext("window: colour add with its check, 1 MB", times.Seconds("WindowColourAdd/1MB"));
  PrintContext("window: colour add with its check, 16 MB", times.Seconds("WindowColourAdd/16MB"));

  const std::string largest = folder + "/carcols-128MB.dat";
  // Held as a double so that the division below keeps its fraction: a peak of 160 MB for a 128 MB
  // file gives 1.25, not 1. file_size throws if the sample does not exist, whichever benchmarks
  // were selected.
  const double file = static_cast<double>(std::filesystem::file_size(largest));
  PrintRatio(
      "peak memory of a 128 MB load and its check / file",
      PeakMemoryOf("'" + program + "' " + std::string(kCheckPeakFlag) + "'" + largest + "'") / file,
      1.5);
}

bool RunCheckPeakMeasurement(int argc, char** argv) {
  // The count is tested first, so argv[1] is read only when there is one.
  if (argc != 2 || !std::string_view(argv[1]).starts_with(kCheckPeakFlag)) return false;
  const std::string path(std::string_view(argv[1]).substr(kCheckPeakFlag.size()));
  // The temporary lives until the end of the statement inside the lambda, so document and check
  // are held together and the peak covers both.
  std::printf("%lld\n", PeakMemoryAbove([&] { benchmark::DoNotOptimize(LoadedWindow(path)); }));
  return true;
}

}  // namespace tintwright::bench
