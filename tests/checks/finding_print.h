// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "checks/table_check.h"

namespace tintwright {

// Lets a failed comparison show the findings as text.
inline void PrintTo(const Finding& finding, std::ostream* out) {
  *out << finding.line << ": " << finding.text;
}

}  // namespace tintwright
