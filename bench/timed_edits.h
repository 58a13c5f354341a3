// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "editing/prompts.h"

namespace tintwright::bench {

using Clock = std::chrono::steady_clock;

// Confirms every question, as a user who answers Yes throughout.
class YesPrompts : public Prompts {
 public:
  bool ConfirmPrompt(const std::string&) override { return true; }
  void InfoMessage(const std::string&) override {}
};

inline double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A benchmark that times only what its body hands to SetIterationTime, run
// five times; the ratios use the median.
inline void Register(const std::string& name, std::function<void(benchmark::State&)> body,
                     benchmark::TimeUnit unit) {
  benchmark::RegisterBenchmark(name.c_str(), std::move(body))
      ->UseManualTime()
      ->Unit(unit)
      ->MinTime(0.2)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

}  // namespace tintwright::bench
