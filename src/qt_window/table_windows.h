// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "checks/finding.h"
#include "checks/table_check.h"
#include "document/editor_state.h"

namespace Ui {
class TForm1;
}

class QLabel;
class QLineEdit;
class QWidget;

namespace tintwright {

class ColorSwatch;
class FindingsWindow;
class PaletteWindow;

// Each swatch with the number field whose colour it shows: its double click
// and its menu open the palette there.
std::array<std::pair<ColorSwatch*, QLineEdit*>, 3> SwatchFields(Ui::TForm1& ui);

// The palette and findings windows beside the main window: what opens them
// (double clicks on the swatches, a click on the status text, F4, F8 and
// the "Вид" items), where a choice in them goes, and their refresh after
// every edit. What a choice does in the main window, its owner does when
// told through the signals.
class TableWindows : public QObject {
  Q_OBJECT

 public:
  // Reads the owner's controls, state and check, which outlive it.
  TableWindows(QWidget& owner, Ui::TForm1& ui, QLabel& table_status, const EditorState& state,
               const TableCheck& check);

  // After a load or an edit: `palette_lines_changed` false when the palette
  // lines are as they were, but for the line of colour `recolored`.
  void Refresh(const std::vector<Finding>& findings, bool palette_lines_changed,
               std::optional<int> recolored);
  // The palette, its choice going into `field`.
  void OpenPalette(QLineEdit& field);
  void OpenFindings();

 signals:
  // A colour number to put into `field` as if typed there.
  void ColorNumberChosen(QLineEdit* field, int number);
  void VehicleChosen(int vehicle);
  void RecolorAsked(int number);

 protected:
  // Double clicks on the swatches, clicks on the status, the number field
  // last focused, and F4 left to the vehicle box.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseFinding(const Finding& finding);
  void ShowRecolorAction();

  QWidget& owner_;
  Ui::TForm1& ui_;
  QLabel& table_status_;
  const EditorState& state_;
  const TableCheck& check_;
  PaletteWindow* palette_window_;
  FindingsWindow* findings_window_;
  QLineEdit* palette_field_;      // where the open palette puts its choice
  QLineEdit* last_number_field_;  // where the palette's key puts it
};

}  // namespace tintwright
