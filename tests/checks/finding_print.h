// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "checks/table_check.h"

namespace tintwright {

// A finding as the checker prints it: the tests state what a user reads.
struct PrintedFinding {
  int line = 0;
  std::string text;

  friend bool operator==(const PrintedFinding&, const PrintedFinding&) = default;
};

inline std::vector<PrintedFinding> Printed(const std::vector<Finding>& findings) {
  std::vector<PrintedFinding> printed;
  for (const Finding& finding : findings) printed.push_back({finding.line, FindingText(finding)});
  return printed;
}

// Let a failed comparison show the findings as text.
inline void PrintTo(const PrintedFinding& finding, std::ostream* out) {
  *out << finding.line << ": " << finding.text;
}

inline void PrintTo(const Finding& finding, std::ostream* out) {
  *out << finding.line << ": " << FindingText(finding);
}

}  // namespace tintwright
