// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's side of the palette and findings windows: what opens
// them, where a choice in them goes, and their refresh after every edit.
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "editing/recolor.h"
#include "qt_window/color_swatch.h"
#include "qt_window/findings_window.h"
#include "qt_window/palette_window.h"
#include "qt_window/poging4.h"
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

void TForm1::SetUpTableWindows() {
  palette_window_ = new PaletteWindow(this);
  findings_window_ = new FindingsWindow(this);
  last_number_field_ = ui_->Edit1;
  connect(palette_window_, &PaletteWindow::Chosen, this,
          [this](int number) { PutColorNumber(*palette_field_, number); });
  connect(palette_window_, &PaletteWindow::Closed, this, [this] {
    activateWindow();
    palette_field_->setFocus(Qt::OtherFocusReason);
  });
  connect(palette_window_, &PaletteWindow::CurrentChanged, this, &TForm1::ShowRecolorAction);
  connect(palette_window_, &PaletteWindow::RecolorAsked, this, &TForm1::RecolorColor);
  connect(palette_window_, &PaletteWindow::VehicleChosen, this, &TForm1::ChooseVehicle);
  connect(findings_window_, &FindingsWindow::Chosen, this, &TForm1::ChooseFinding);

  for (QWidget* watched : {static_cast<QWidget*>(ui_->Panel1), static_cast<QWidget*>(ui_->Panel2),
                           static_cast<QWidget*>(ui_->Panel3), static_cast<QWidget*>(ui_->Edit6),
                           static_cast<QWidget*>(table_status_)}) {
    watched->installEventFilter(this);
  }
  table_status_->setCursor(Qt::PointingHandCursor);
  ui_->Palette1->setShortcut(QKeySequence(kPaletteKey));
  connect(ui_->Palette1, &QAction::triggered, this, [this] { OpenPalette(*last_number_field_); });
  ui_->Findings1->setShortcut(QKeySequence(kFindingsKey));
  connect(ui_->Findings1, &QAction::triggered, this, &TForm1::OpenFindings);
}

bool TForm1::TableWindowsEvent(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type == QEvent::MouseButtonDblClick) {
    if (watched == ui_->Panel1) OpenPalette(*ui_->Edit1);
    if (watched == ui_->Panel2) OpenPalette(*ui_->Edit2);
    if (watched == ui_->Panel3) OpenPalette(*ui_->Edit6);
    return false;
  }
  if (type == QEvent::MouseButtonRelease && watched == table_status_ &&
      static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton) {
    OpenFindings();
    return false;
  }
  if (type == QEvent::FocusIn &&
      (watched == ui_->Edit1 || watched == ui_->Edit2 || watched == ui_->Edit6)) {
    last_number_field_ = static_cast<QLineEdit*>(watched);
    return false;
  }
  // The vehicle box keeps F4 for its own list.
  if (type == QEvent::ShortcutOverride &&
      (watched == ui_->ComboBox1 || watched == ui_->ComboBox1->lineEdit()) &&
      static_cast<QKeyEvent&>(*event).key() == kPaletteKey) {
    event->accept();
    return true;
  }
  return false;
}

void TForm1::RefreshTableWindows(const std::vector<Finding>& findings, bool palette_lines_changed,
                                 std::optional<int> recolored) {
  if (palette_window_->isVisible()) {
    if (palette_lines_changed) {
      palette_window_->ShowRows(ReadPaletteRows(state_, findings), ColorUsers::Of(state_));
    } else {
      palette_window_->ShowUsers(ColorUsers::Of(state_));
      if (recolored) palette_window_->ShowRow(ReadPaletteRow(state_, findings, *recolored));
    }
  }
  if (findings_window_->isVisible()) findings_window_->ShowFindings(findings);
  ShowRecolorAction();
}

void TForm1::ShowRecolorAction() {
  palette_window_->SetRecolorAction(RecolorActionOf(state_, palette_window_->CurrentNumber()));
}

void TForm1::OpenPalette(QLineEdit& field) {
  palette_field_ = &field;
  std::vector<PaletteRow> rows = ReadPaletteRows(state_, table_check_.Findings());
  const std::optional<int> number = RowOfNumber(rows.size(), FromScreen(field.text()));
  palette_window_->Open(std::move(rows), ColorUsers::Of(state_), number);
  ShowRecolorAction();
}

// The dialog starts on the colour as the editor reads it; OK rewrites the
// line, Cancel changes nothing.
void TForm1::RecolorColor(int number) {
  RunCommand([&] {
    if (!RecolorActionOf(state_, number).enabled) return;
    const auto chosen = dialogs_.ChooseColor(state_.Palette[static_cast<std::size_t>(number)]);
    if (chosen) RecolorPaletteColor(state_, number, *chosen);
  });
  TableChanged(PaletteFirstLine + number);
}

// A recolour, or its undo or redo, rewrote the line of one colour in place;
// a swatch that shows that colour by its number shows it anew. (A colour
// added or deleted moves the numbers, and the swatches keep what they show
// until a number is picked again.)
void TForm1::FollowPalette(std::optional<int> recolored) {
  ui_->ListView1->viewport()->update();
  if (!recolored || static_cast<std::size_t>(*recolored) >= state_.Palette.size()) return;
  const int number = *recolored;
  for (ColorSwatch* swatch : {ui_->Panel1, ui_->Panel2}) {
    if (swatch->ShownNumber() == number) {
      swatch->SetColor(state_.Palette[static_cast<std::size_t>(number)], number);
    }
  }
}

void TForm1::OpenFindings() { findings_window_->Open(table_check_.Findings()); }

// Typing replaces the field's text and previews on the key's release.
void TForm1::PutColorNumber(QLineEdit& field, int number) {
  field.selectAll();
  field.insert(QString::number(number));
  if (&field == ui_->Edit1) Edit1KeyUp();
  if (&field == ui_->Edit2) Edit2KeyUp();
}

// The box's own signal would list only a vehicle other than the one
// chosen; the vehicle is listed here instead, whichever it is.
void TForm1::ChooseVehicle(int vehicle) {
  setting_vehicle_ = true;
  ui_->ComboBox1->setCurrentIndex(vehicle);
  setting_vehicle_ = false;
  ComboBox1Click();
}

// A vehicle's line chooses it in the box, which lists its pairs as a choice
// by hand does; a colour's line puts its number where a colour is deleted
// and shows it in the palette.
void TForm1::ChooseFinding(const Finding& finding) {
  const FindingPlace place = PlaceOfFinding(state_, finding);
  if (const auto* vehicle = std::get_if<VehiclePlace>(&place)) ChooseVehicle(vehicle->vehicle);
  if (const auto* color = std::get_if<ColorPlace>(&place)) {
    PutColorNumber(*ui_->Edit6, color->color);
    OpenPalette(*ui_->Edit6);
  }
}

}  // namespace tintwright
