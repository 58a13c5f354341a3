// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "peak_memory.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "baselines.h"
#include "document/document_file.h"

namespace tintwright::bench {
namespace {

// Measures peak memory in a child process, so what the parent has allocated does not count.
// PeakLoadMemory builds a command from one of the two flags, and PeakMemoryOf runs it and reads
// the first number it prints. In the child, RunPeakMeasurement recognises the same flag and does
// the load inside PeakMemoryAbove.
constexpr std::string_view kLoadFlag = "--peak-load=";
constexpr std::string_view kBaselineFlag = "--peak-baseline=";

// `field` includes its colon, so what remains of a line such as "VmHWM:  5120 kB" is blanks,
// number and unit; stoll skips the blanks and stops at the unit.
long long StatusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoll(line.substr(field.size()));
  }
  throw std::runtime_error("no " + std::string(field) + " in /proc/self/status");
}

}  // namespace

long long PeakMemoryOf(const std::string& command) {
  std::FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) throw std::runtime_error("cannot start " + command);
  long long bytes = -1;
  const int read = std::fscanf(child, "%lld", &bytes);
  // pclose stands first in the condition so that the child is waited for even when no number was
  // read.
  if (pclose(child) != 0 || read != 1) throw std::runtime_error("no figure from " + command);
  return bytes;
}

long long PeakMemoryAbove(const std::function<void()>& work) {
  std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak count
  const long long idle = StatusKilobytes("VmRSS:");
  work();
  // Both figures are in kB: 2000 idle and a peak of 5000 give 3000 * 1024 = 3072000 bytes.
  return (StatusKilobytes("VmHWM:") - idle) * 1024;
}

long long PeakLoadMemory(const std::string& program, bool baseline, const std::string& path) {
  return PeakMemoryOf("'" + program + "' " + std::string(baseline ? kBaselineFlag : kLoadFlag) +
                      "'" + path + "'");
}

bool RunPeakMeasurement(int argc, char** argv) {
  if (argc != 2) return false;
  const std::string_view argument = argv[1];
  const bool baseline = argument.starts_with(kBaselineFlag);
  if (!baseline && !argument.starts_with(kLoadFlag)) return false;
  const std::string path(argument.substr((baseline ? kBaselineFlag : kLoadFlag).size()));

  EditorState state;
  std::size_t held = 0;
  const long long bytes = PeakMemoryAbove([&] {
    if (baseline) {
      held = ReadWithCrLfBreaksByMemchr(path).size;
    } else {
      LoadDocument(state, path);
      held = static_cast<std::size_t>(state.document.LineCount());
    }
  });
  // The figure must come first, since PeakMemoryOf reads one number and ignores the rest.
  std::cout << bytes << " " << held << "\n";
  return true;
}

}  // namespace tintwright::bench
