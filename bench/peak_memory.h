// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace tintwright::bench {

// Starts this program anew to load `path` once, by LoadDocument or by the
// baseline, and gives the most memory that load held above the idle
// process, in bytes.
long long PeakLoadMemory(const std::string& program, bool baseline, const std::string& path);

// Runs `command`, a start of this program that prints a figure first, and
// gives that figure.
long long PeakMemoryOf(const std::string& command);

// The most memory the process held while doing `work`, above what it held
// before, in bytes.
long long PeakMemoryAbove(const std::function<void()>& work);

// The child's side: when the arguments ask for a peak measurement, does it,
// prints the figure and returns true.
bool RunPeakMeasurement(int argc, char** argv);

}  // namespace tintwright::bench
