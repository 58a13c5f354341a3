#include "document/blank_runs.h"

#include <string>

namespace tintwright {
namespace {

std::string HalveBlankRuns(const std::string& line) {
  std::string halved;
  halved.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    halved += line[i];
    if (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ') ++i;
  }
  return halved;
}

}  // namespace

void CollapseDoubleBlanks(LineDocument& document) {
  for (int i = 1; i < document.LineCount(); ++i) {
    const std::string& line = document.GetLine(i);
    if (line.find("  ") != std::string::npos) document.PutLine(i, HalveBlankRuns(line));
  }
}

}  // namespace tintwright
