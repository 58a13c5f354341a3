// tintwright-check: reports, for each colour table named on the command
// line, where the editor and the game would read it differently.

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

#include "checks/table_check.h"
#include "document/document_file.h"
#include "document/editor_error.h"

namespace {

constexpr int kAllClean = 0;
constexpr int kFindings = 1;
constexpr int kUnreadable = 2;

constexpr std::string_view kUsage =
    "Usage: tintwright-check FILE...\n"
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
int CheckFile(const std::string& path) {
  tintwright::EditorState state;
  try {
    tintwright::LoadDocument(state, path);
  } catch (const tintwright::EditorError& error) {
    // A load that stops at a palette line has replaced the document and
    // appended that line's entry to the palette; the check reports the line.
    // Any earlier failure leaves the fresh state's palette empty.
    if (state.Palette.empty()) {
      std::cerr << path << ": " << error.what() << '\n';
      return kUnreadable;
    }
  }
  const auto findings = tintwright::CheckTable(state);
  for (const auto& finding : findings) {
    std::cout << path << ':' << finding.line << ": " << finding.text << '\n';
  }
  return findings.empty() ? kAllClean : kFindings;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return kUnreadable;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return kAllClean;
    }
  }
  int status = kAllClean;
  for (int i = 1; i < argc; ++i) status = std::max(status, CheckFile(argv[i]));
  return status;
}
