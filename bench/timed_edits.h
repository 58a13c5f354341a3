// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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

}  // namespace tintwright::bench
