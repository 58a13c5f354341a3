#include "document/blank_runs.h"

#include <span>

#include "document/byte_scan.h"

namespace tintwright {
namespace {

// Halving only ever shortens a line, so it is done where the bytes lie.
std::size_t HalveBlankRuns(std::span<char> line) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    line[kept++] = line[i];
    if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') ++i;
  }
  return kept;
}

}  // namespace

void CollapseDoubleBlanks(LineDocument& document) {
  for (const int line : document.LinesMatching(1, 2, FindDoubleBlank)) {
    document.ShortenLine(line, HalveBlankRuns);
  }
}

}  // namespace tintwright
