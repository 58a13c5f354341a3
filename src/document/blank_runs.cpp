#include "document/blank_runs.h"

#include <span>
#include <string_view>

namespace tintwright {
namespace {

// Every pair of adjacent bytes covers an odd position, so looking at every
// other byte, and at its neighbours only when it is a blank, finds any pair.
// Lines are mostly single blanks between numbers; this steps over them.
bool HasDoubleBlank(std::string_view line) {
  const std::size_t size = line.size();
  for (std::size_t i = 1; i < size; i += 2) {
    if (line[i] == ' ' && (line[i - 1] == ' ' || (i + 1 < size && line[i + 1] == ' '))) {
      return true;
    }
  }
  return false;
}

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
  const int line_count = document.LineCount();
  for (int i = 1; i < line_count; ++i) {
    if (HasDoubleBlank(document.LineView(i))) document.ShortenLine(i, HalveBlankRuns);
  }
}

}  // namespace tintwright
