// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "ratio_reporter.h"

namespace tintwright::bench {

// Undo and redo on the 1 and 16 MB samples in `folder`: of a pair edit, and
// of a colour add and delete against the same commands without a history.
void RegisterHistory(const std::string& folder);

// Their ratios, and the peak memory of 1,000 pair edits on the 128 MB
// sample, all undone, measured by starting `program` anew.
void PrintHistoryRatios(const RatioReporter& times, const std::string& program,
                        const std::string& folder);

// The child's side of that peak measurement: when the arguments ask for it,
// does it, prints the figure and returns true.
bool RunHistoryPeakMeasurement(int argc, char** argv);

}  // namespace tintwright::bench
