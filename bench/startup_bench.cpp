// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: from starting the process until its window has painted once,
// the editor against a bare Qt Widgets window with and without one line of
// text, all offscreen, run in turn so that the machine's noise falls on all
// alike.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "monotonic_clock.h"

extern char** environ;

namespace {

using tintwright::MonotonicNanoseconds;

// Nanoseconds from starting the probe to its first paint, or -1.
long long StartUp(const std::string& probe, const char* argument = nullptr) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  char* argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(argument), nullptr};
  pid_t child = 0;
  const long long started = MonotonicNanoseconds();
  const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  long long painted = -1;
  if (spawned == 0) {
    FILE* output = fdopen(pipe_ends[0], "r");
    if (output == nullptr || std::fscanf(output, "%lld", &painted) != 1) painted = -1;
    if (output != nullptr) std::fclose(output);
    int status = 0;
    waitpid(child, &status, 0);
  } else {
    close(pipe_ends[0]);
  }
  return painted < 0 ? -1 : painted - started;
}

double Median(std::vector<long long> values) {
  std::sort(values.begin(), values.end());
  return static_cast<double>(values[values.size() / 2]);
}

}  // namespace

int main() {
  constexpr int runs = 15;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::vector<long long> editor, bare, bare_with_text;
  for (int run = 0; run < runs; ++run) {
    const long long e = StartUp(TINTWRIGHT_EDITOR_PROBE);
    const long long b = StartUp(TINTWRIGHT_BARE_PROBE);
    const long long t = StartUp(TINTWRIGHT_BARE_PROBE, "text");
    if (e < 0 || b < 0 || t < 0) {
      std::cerr << "a probe did not report its first paint\n";
      return 1;
    }
    editor.push_back(e);
    bare.push_back(b);
    bare_with_text.push_back(t);
  }
  const double editor_ms = Median(editor) / 1e6;
  const double bare_ms = Median(bare) / 1e6;
  const double text_ms = Median(bare_with_text) / 1e6;
  // The font system is paid by any window with a word in it, so the goal is
  // set against the window that shows one.
  const double ratio = editor_ms / text_ms;
  std::printf("Start-up to first paint, medians of %d alternated runs:\n", runs);
  std::printf(
      "  editor / bare window with one line of text: %.2f   goal <= 1.15  %s"
      " (%.1f ms against %.1f ms)\n",
      ratio, ratio <= 1.15 ? "met" : "NOT MET", editor_ms, text_ms);
  std::printf("  (context) editor / bare window: %.2f (%.1f ms)\n", editor_ms / bare_ms, bare_ms);
  return 0;
}
