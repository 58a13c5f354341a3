// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

#include "checks/finding.h"

class QTableView;

namespace tintwright {

// The findings of the table check, one row each: its line and what it
// says, in the window's language, drawn only as the view asks for them.
class FindingsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetFindings(std::vector<Finding> findings);
  const Finding& FindingAt(int row) const { return findings_[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<Finding> findings_;
};

// The findings in a tool window of the main window that stays open beside
// it: a double click or Enter on one leads to its line's vehicle or colour;
// Esc closes it.
class FindingsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FindingsWindow(QWidget* owner);

  void Open(std::vector<Finding> findings);
  // The findings after an edit, the cursor kept on its row where there is one.
  void ShowFindings(std::vector<Finding> findings);

 signals:
  void Chosen(const Finding& finding);

 private:
  FindingsModel model_;
  QTableView* table_;
};

}  // namespace tintwright
