// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/table_windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "qt_window/findings_window.h"
#include "qt_window/palette_window.h"
#include "qt_window/screen_text.h"
#include "ui_poging4.h"
#include "window_rules/finding_rows.h"
#include "window_rules/palette_actions.h"
#include "window_rules/palette_filter.h"
#include "window_rules/palette_rows.h"

namespace tintwright {
namespace {

// F4 opens a drop-down's list on Windows; a number field's list is the
// palette. F8 goes to the next error in the usual development tools, whose
// form the checker's findings take.
constexpr auto kPaletteKey = Qt::Key_F4;
constexpr auto kFindingsKey = Qt::Key_F8;

}  // namespace

// Both field pointers start at Edit1, so the palette's key has a field to serve before any number
// field has had the focus. The windows are created with the owner as their parent and are not
// deleted here.
TableWindows::TableWindows(QWidget& owner, Ui::TForm1& ui, QLabel& table_status,
                           const EditorState& state, const TableCheck& check)
    : owner_(owner),
      ui_(ui),
      table_status_(table_status),
      state_(state),
      check_(check),
      palette_window_(new PaletteWindow(&owner)),
      findings_window_(new FindingsWindow(&owner)),
      palette_field_(ui.Edit1),
      last_number_field_(ui.Edit1) {
  // palette_field_ is read when a colour is chosen, not when this is connected, so the number goes
  // to the field OpenPalette was last given.
  connect(palette_window_, &PaletteWindow::Chosen, this,
          [this](int number) { emit ColorNumberChosen(palette_field_, number); });
  // Closing the palette returns the user to the field it was opened for. The main window is
  // activated first, since a field in an inactive window gets no keys.
  connect(palette_window_, &PaletteWindow::Closed, this, [this] {
    owner_.activateWindow();
    palette_field_->setFocus(Qt::OtherFocusReason);
  });
  connect(palette_window_, &PaletteWindow::CurrentChanged, this, &TableWindows::ShowRecolorAction);
  connect(palette_window_, &PaletteWindow::RecolorAsked, this, &TableWindows::RecolorAsked);
  connect(palette_window_, &PaletteWindow::VehicleChosen, this, &TableWindows::VehicleChosen);
  connect(findings_window_, &FindingsWindow::Chosen, this, &TableWindows::ChooseFinding);

  // Each widget that eventFilter tests for must be in this list. The vehicle box and its line edit
  // are both here so that F4 is caught at whichever of them receives it.
  for (QWidget* watched :
       {static_cast<QWidget*>(ui.Panel1), static_cast<QWidget*>(ui.Panel2),
        static_cast<QWidget*>(ui.Panel3), static_cast<QWidget*>(ui.Edit1),
        static_cast<QWidget*>(ui.Edit2), static_cast<QWidget*>(ui.Edit6),
        static_cast<QWidget*>(ui.ComboBox1), static_cast<QWidget*>(ui.ComboBox1->lineEdit()),
        static_cast<QWidget*>(&table_status)}) {
    watched->installEventFilter(this);
  }
  table_status.setCursor(Qt::PointingHandCursor);
  ui.Palette1->setShortcut(QKeySequence(kPaletteKey));
  // Uses the number field that last had the focus, even when the focus has since moved elsewhere,
  // such as to the pair list.
  connect(ui.Palette1, &QAction::triggered, this, [this] { OpenPalette(*last_number_field_); });
  ui.Findings1->setShortcut(QKeySequence(kFindingsKey));
  connect(ui.Findings1, &QAction::triggered, this, &TableWindows::OpenFindings);
}

std::array<std::pair<ColorSwatch*, QLineEdit*>, 3> SwatchFields(Ui::TForm1& ui) {
  return {{{ui.Panel1, ui.Edit1}, {ui.Panel2, ui.Edit2}, {ui.Panel3, ui.Edit6}}};
}

// Returning false lets the event go on to its widget, so the filter only listens in; the vehicle
// box's F4 is the one event it holds back.
bool TableWindows::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::MouseButtonDblClick) {
    for (const auto& [swatch, field] : SwatchFields(ui_)) {
      if (watched == swatch) OpenPalette(*field);
    }
    return false;
  }
  if (type == QEvent::MouseButtonRelease && watched == &table_status_ &&
      static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton) {
    OpenFindings();
    return false;
  }
  if (type == QEvent::FocusIn &&
      (watched == ui_.Edit1 || watched == ui_.Edit2 || watched == ui_.Edit6)) {
    last_number_field_ = static_cast<QLineEdit*>(watched);
    return false;
  }
  // The vehicle box keeps F4 for its own list.
  if (type == QEvent::ShortcutOverride &&
      (watched == ui_.ComboBox1 || watched == ui_.ComboBox1->lineEdit()) &&
      static_cast<QKeyEvent&>(*event).key() == kPaletteKey) {
    // Qt sends ShortcutOverride before it fires a shortcut. Accepting it makes F4 arrive as an
    // ordinary key press in the box instead of triggering Palette1.
    event->accept();
    return true;
  }
  return false;
}

void TableWindows::Refresh(const std::vector<Finding>& findings, bool palette_lines_changed,
                           std::optional<int> recolored) {
  // A hidden window is skipped, because OpenPalette and OpenFindings read everything afresh when
  // they show one.
  if (palette_window_->isVisible()) {
    if (palette_lines_changed) {
      palette_window_->ShowRows(ReadPaletteRows(state_, findings), ColorUsers::Of(state_));
    } else {
      // A pair edit can change which vehicles use a colour while the palette lines stay the same,
      // so the users are renewed in either case. With `recolored` 5, the row of colour 5 is the
      // only one read again.
      palette_window_->ShowUsers(ColorUsers::Of(state_));
      if (recolored) palette_window_->ShowRow(ReadPaletteRow(state_, findings, *recolored));
    }
  }
  if (findings_window_->isVisible()) findings_window_->ShowFindings(findings);
  ShowRecolorAction();
}

// The action depends on both the state and the palette's current row, so this runs after a
// refresh, after opening and whenever the current row changes.
void TableWindows::ShowRecolorAction() {
  palette_window_->SetRecolorAction(RecolorActionOf(state_, palette_window_->CurrentNumber()));
}

void TableWindows::OpenPalette(QLineEdit& field) {
  // Set before the window opens, so that a choice or a close reported by it already refers to this
  // field.
  palette_field_ = &field;
  std::vector<PaletteRow> rows = ReadPaletteRows(state_, check_.Findings());
  // Must come before the rows are moved into Open, since their count bounds the number typed in
  // the field.
  const std::optional<int> number = RowOfNumber(rows.size(), FromScreen(field.text()));
  palette_window_->Open(std::move(rows), ColorUsers::Of(state_), number);
  ShowRecolorAction();
}

void TableWindows::OpenFindings() { findings_window_->Open(check_.Findings()); }

// A vehicle's line chooses it in the box, which lists its pairs as a choice
// by hand does; a colour's line puts its number where a colour is deleted
// and shows it in the palette.
void TableWindows::ChooseFinding(const Finding& finding) {
  // The place holds one kind at a time, so at most one of the two branches below runs.
  const FindingPlace place = PlaceOfFinding(state_, finding);
  if (const auto* vehicle = std::get_if<VehiclePlace>(&place)) emit VehicleChosen(vehicle->vehicle);
  if (const auto* color = std::get_if<ColorPlace>(&place)) {
    // The number has to be in Edit6 before OpenPalette, which reads the field's text to find the
    // row to show. For colour 12 the owner puts 12 into Edit6, and the palette then looks up 12.
    // This needs the signal handled before emit returns, as a direct connection does.
    emit ColorNumberChosen(ui_.Edit6, color->color);
    OpenPalette(*ui_.Edit6);
  }
}

}  // namespace tintwright
