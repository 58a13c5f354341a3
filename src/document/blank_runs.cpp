#include "document/blank_runs.h"

#include <span>
#include <string_view>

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
  const int line_count = document.LineCount();
  for (int i = 1; i < line_count; ++i) {
    if (HasDoubleBlank(document.LineView(i))) document.ShortenLine(i, HalveBlankRuns);
  }
}

}  // namespace tintwright
