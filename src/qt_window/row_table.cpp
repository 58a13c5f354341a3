// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/row_table.h"

#include <QHeaderView>
#include <QTableView>

namespace tintwright {

void SetUpRowTable(QTableView& table) {
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.setSelectionMode(QAbstractItemView::SingleSelection);
  table.setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves the focus out of the table instead of from cell to cell.
  table.setTabKeyNavigation(false);
  // The height set below has room for one line of text, so a wrapped second line would be cut off.
  table.setWordWrap(false);
  table.verticalHeader()->hide();
  table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Taken from the font the table has at this call: a text height of 16 gives rows of 20.
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 4);
  table.horizontalHeader()->setStretchLastSection(true);
}

}  // namespace tintwright
