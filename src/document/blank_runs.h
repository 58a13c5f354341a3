// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "document/line_document.h"

namespace tintwright {

// Halves every run of blanks on every line but the first: each pair of
// blanks, scanned left to right without rescanning, becomes one blank, so a
// run of k blanks keeps ceil(k/2). Tabs are left alone.
void CollapseDoubleBlanks(LineDocument& document);

}  // namespace tintwright
