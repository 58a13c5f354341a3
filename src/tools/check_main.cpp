// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tintwright-check: reports, for each colour table named on the command
// line, where the editor and the game would read it differently.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "build_info.h"
#include "checks/load_for_check.h"
#include "checks/table_check.h"
#include "document/editor_error.h"

namespace {

constexpr int kAllClean = 0;
constexpr int kFindings = 1;
constexpr int kUnreadable = 2;

constexpr std::string_view kUsage =
    "Usage: tintwright-check FILE...\n"
    "       tintwright-check --version\n"
    "\n"
    "Loads each colour table (carcols.dat) the way the Tintwright editor loads it,\n"
    "without writing anything, and reports every place where the editor and the\n"
    "game read it differently, one line each:\n"
    "\n"
    "  FILE:LINE: text\n"
    "\n"
    "A table that reads alike in both prints nothing.\n"
    "\n"
    "Exit status: 0 when every file is clean, 1 when any file has findings,\n"
    "2 when a file cannot be read (its error goes to standard error).\n";

// Checks one file; returns its exit status.
int CheckFile(const std::filesystem::path& path) {
  const std::string shown = tintwright::PathText(path);
  tintwright::EditorState state;
  try {
    state = tintwright::LoadForCheck(path);
  } catch (const tintwright::EditorError& error) {
    std::cerr << shown << ": " << error.Message() << '\n';
    return kUnreadable;
  }
  const auto findings = tintwright::CheckTable(state);
  for (const auto& finding : findings) {
    std::cout << tintwright::CheckerLine(shown, finding) << '\n';
  }
  return findings.empty() ? kAllClean : kFindings;
}

int CheckFiles(const std::vector<std::filesystem::path>& arguments) {
  if (arguments.empty()) {
    std::cerr << kUsage;
    return kUnreadable;
  }
  for (const auto& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return kAllClean;
    }
    if (argument == "--version") {
      std::cout << "tintwright-check " << tintwright::Version << '\n';
      return kAllClean;
    }
  }
  int status = kAllClean;
  for (const auto& path : arguments) status = std::max(status, CheckFile(path));
  return status;
}

}  // namespace

// Windows hands narrow arguments over in its code page, which cannot spell
// every file name; the wide ones are exact. Its text-mode output would also
// end lines with CR LF, so the report would differ from one system to the
// other.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return CheckFiles({argv + 1, argv + argc});
}
#else
int main(int argc, char** argv) { return CheckFiles({argv + 1, argv + argc}); }
#endif
