// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tintwright::bench {

// Shows every run as the console reporter does and keeps each benchmark's
// median time, so ratios between benchmarks of the same run can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // Median seconds per iteration, if the benchmark ran.
  std::optional<double> Seconds(const std::string& name) const;

 private:
  std::map<std::string, double> medians_;
};

// Registers a benchmark whose body times each iteration itself
// (SetIterationTime), shown in `unit` and run 5 times for the medians.
void RegisterTimed(const std::string& name, benchmark::TimeUnit unit,
                   std::function<void(benchmark::State&)> body);

// Runs every registered benchmark with the command line's options, randomly
// interleaved so that no figure has the machine to itself, into `reporter`.
void RunInterleaved(int argc, char** argv, RatioReporter& reporter);

// One line of the ratio table: `value` against `goal` (at most).
void PrintRatio(const std::string& label, std::optional<double> value, double goal);

}  // namespace tintwright::bench
