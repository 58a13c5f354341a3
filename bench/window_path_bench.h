// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ratio_reporter.h"

namespace tintwright::bench {

// The window's work around each command on the 1 and 16 MB samples in
// `folder`: listing a vehicle with the reading of its rows, a pair add with
// the status it leaves, and a colour add with its check.
void RegisterWindowPath(const std::string& folder);

// Their ratios, and the peak memory of a load of the 128 MB sample with its
// check, measured by starting `program` anew.
void PrintWindowPathRatios(const RatioReporter& times, const std::string& program,
                           const std::string& folder);

// The child's side of that peak measurement: when the arguments ask for it,
// does it, prints the figure and returns true.
bool RunCheckPeakMeasurement(int argc, char** argv);

}  // namespace tintwright::bench
