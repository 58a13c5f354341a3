// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's colour dialog for the new colour: it opens on the colour
// the red, green and blue fields make, and its choice is typed into them.
#include <QKeyEvent>
#include <QMenu>

#include "qt_window/poging4.h"
#include "qt_window/screen_text.h"
#include "qt_window/typed_text.h"
#include "ui_poging4.h"
#include "window_rules/new_color_pick.h"

namespace tintwright {
namespace {

// F2 edits the thing under the cursor in desktop programs; in these fields
// that is the colour the three make.
constexpr auto kPickColorKey = Qt::Key_F2;

}  // namespace

bool TForm1::NewColorPickerEvent(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent&>(*event).key() != kPickColorKey ||
      (watched != ui_->Edit3 && watched != ui_->Edit4 && watched != ui_->Edit5)) {
    return false;
  }
  PickNewColor();
  return true;
}

void TForm1::AddPickColorItem(QMenu& menu) {
  QAction* pick = menu.addAction("&Выбрать цвет…", this, &TForm1::PickNewColor);
  pick->setObjectName("PickNewColor1");
}

// The three numbers go in as if typed, and the preview follows as after
// the last key; nothing is added to the palette until the add button.
void TForm1::PickNewColor() {
  const Color initial = ColorToPick(FromScreen(ui_->Edit3->text()), FromScreen(ui_->Edit4->text()),
                                    FromScreen(ui_->Edit5->text()), ui_->Panel3->ShownColor());
  const std::optional<Color> chosen = dialogs_.ChooseColor(initial);
  if (!chosen) return;
  const ColorFieldTexts texts = FieldTextsOf(*chosen);
  TypeOver(*ui_->Edit3, ToScreen(texts.red));
  TypeOver(*ui_->Edit4, ToScreen(texts.green));
  TypeOver(*ui_->Edit5, ToScreen(texts.blue));
  Edit3KeyUp();
}

}  // namespace tintwright
