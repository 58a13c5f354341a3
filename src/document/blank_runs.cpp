#include "document/blank_runs.h"

#include "document/byte_scan.h"

namespace tintwright {

// Halving only ever shortens a line, so it is done where the bytes lie.
void CollapseDoubleBlanks(LineDocument& document) {
  for (const int line : document.LinesMatching(1, 2, FindDoubleBlank)) {
    document.ShortenLine(line, [](std::span<char> bytes) { return HalveBlankRuns(bytes); });
  }
}

}  // namespace tintwright
