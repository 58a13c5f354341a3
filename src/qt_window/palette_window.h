// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "qt_window/palette_model.h"

class QLineEdit;
class QTableView;

namespace tintwright {

// The whole palette in a tool window of the main window, which stays usable
// beside it. Typing above the table finds a colour by number or comment;
// a double click or Enter chooses one, and Esc closes the window.
class PaletteWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PaletteWindow(QWidget* owner);

  // Shows it on these rows, the cursor on the colour `number` if it has
  // one, else on the first.
  void Open(std::vector<PaletteRow> rows, ColorUsers users, std::optional<int> number);
  // The palette changed while the window is open.
  void ShowRows(std::vector<PaletteRow> rows, ColorUsers users);
  void ShowUsers(ColorUsers users);

 signals:
  void Chosen(int number);
  void Closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PutCursorOn(std::optional<int> view_row);
  void ChooseCurrent();

  PaletteModel model_;
  QLineEdit* filter_;
  QTableView* table_;
};

}  // namespace tintwright
