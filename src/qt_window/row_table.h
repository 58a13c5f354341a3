// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTableView;

namespace tintwright {

// A table of the palette and findings windows: whole rows, one at a time,
// read-only, chosen by a double click or Enter (its activated signal), Tab
// leaving it. Rows have one fixed height and are measured never, so a table
// of any length shows at once.
void SetUpRowTable(QTableView& table);

}  // namespace tintwright
