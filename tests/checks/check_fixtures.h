// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tintwright {

// A table of tests/fixtures/checks: one clean, the others with findings.
inline std::string CheckFixture(const std::string& name) {
  return std::string(TINTWRIGHT_FIXTURES) + "/checks/" + name;
}

}  // namespace tintwright
