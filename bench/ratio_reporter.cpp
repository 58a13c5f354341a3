// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratio_reporter.h"

#include <cstdio>

namespace tintwright::bench {

// Runs the registered benchmarks and keeps their medians in seconds. The library passes finished
// runs to ReportRuns, which divides the time by its unit's multiplier, so 250 ms becomes 0.25.
// Seconds is therefore useful only after RunInterleaved; a name without a median gives nullopt,
// for which PrintRatio prints nothing.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.aggregate_name != "median") continue;
    medians_[run.run_name.function_name] =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
}

std::optional<double> RatioReporter::Seconds(const std::string& name) const {
  const auto found = medians_.find(name);
  if (found == medians_.end()) return std::nullopt;
  return found->second;
}

void RegisterTimed(const std::string& name, benchmark::TimeUnit unit,
                   std::function<void(benchmark::State&)> body) {
  // The library computes a median only from repeated runs, and reporting aggregates alone still
  // hands that median to ReportRuns.
  benchmark::RegisterBenchmark(name.c_str(), std::move(body))
      ->UseManualTime()
      ->Unit(unit)
      ->MinTime(0.2)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

void RunInterleaved(int argc, char** argv, RatioReporter& reporter) {
  std::vector<char*> arguments(argv, argv + argc);
  // A named string, because Initialize takes mutable char pointers and the text must outlive that
  // call.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  arguments.push_back(interleave.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

void PrintRatio(const std::string& label, std::optional<double> value, double goal) {
  if (!value) return;
  std::printf("%-58s %8.3f   goal <= %.2f  %s\n", label.c_str(), *value, goal,
              *value <= goal ? "met" : "NOT MET");
}

}  // namespace tintwright::bench
