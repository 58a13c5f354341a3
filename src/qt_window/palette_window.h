// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "qt_window/palette_model.h"
#include "window_rules/palette_actions.h"

class QContextMenuEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace tintwright {

// The whole palette in a tool window of the main window, which stays usable
// beside it. Typing above the table finds a colour by number or comment;
// a double click or Enter chooses one, and Esc closes the window. F2, the
// button under the table and the row's context menu ask to recolour the
// colour under the cursor; the menu also leads to the vehicles that use it.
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
  void ShowRow(PaletteRow row) { model_.SetRow(std::move(row)); }

  // The colour under the cursor, none while no row is shown.
  std::optional<int> CurrentNumber() const;
  // Whether the colour under the cursor can be recoloured, and why not.
  void SetRecolorAction(const RecolorAction& action);

 signals:
  void Chosen(int number);
  void Closed();
  void CurrentChanged(std::optional<int> number);
  void RecolorAsked(int number);
  void VehicleChosen(int vehicle);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PutCursorOn(std::optional<int> view_row);
  void ChooseCurrent();
  void AskRecolor();
  // The current row's context menu at `where` on the screen, or below the
  // row.
  void OpenRowMenu(QPoint where);
  void OpenRowMenuAtCursor();
  bool RowMenuEvent(const QContextMenuEvent& event);
  void SetUpKeys();
  // The width that shows every column whole, from the headings and the
  // fixed texts, not from the rows.
  int WidthForColumns() const;

  PaletteModel model_;
  QLineEdit* filter_;
  QTableView* table_;
  QPushButton* recolor_;
  QMenu* row_menu_;
  RecolorAction recolor_action_;
};

}  // namespace tintwright
