// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the editor as a user sees it after loading the sample table,
// choosing 'banshee' and clicking one of its pairs, into the PNG file named
// on the command line, on a screen of 96 dots per inch or the density given
// as --dpi=N; when a second file is named, the palette opened from the
// first swatch, on the colour just clicked; when a third is, the colour
// dialog that recolours it, opened from the palette; and when a fourth is,
// the window with "Правка" open after a pair was added, the menu drawn over
// the window as the desktop shows it.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTableView>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "qt_window/color_dialog.h"
#include "screen_density.h"
#include "window_harness.h"

namespace {

// A label given a new text asks for room through a posted event, which the
// picture must not be taken before: the window as the user sees it.
void SettleLayouts() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

bool Save(QWidget& widget, const char* path) {
  SettleLayouts();
  if (widget.grab().save(path)) return true;
  std::cerr << "cannot write " << path << "\n";
  return false;
}

// The window and, over it, its open menu, a window of its own.
bool SaveWithMenu(QWidget& window, QMenu& menu, const char* path) {
  SettleLayouts();
  QPixmap picture = window.grab();
  QPainter painter(&picture);
  painter.drawPixmap(menu.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)),
                     menu.grab());
  painter.end();
  if (picture.save(path)) return true;
  std::cerr << "cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 5) {
    std::cerr << "usage: " << argv[0]
              << " OUTPUT.png [--dpi=N | PALETTE.png [COLOR_DIALOG.png [MENU.png]]]\n";
    return 2;
  }
  // Offscreen unless a platform is named, as the Windows build's picture
  // names the system's own, to be drawn in its native style.
  const std::string_view dpi_flag = "--dpi=";
  const bool at_density = argc >= 3 && std::string_view(argv[2]).starts_with(dpi_flag);
  std::optional<tintwright::ScreenDensity> density;
  if (at_density) {
    density.emplace(std::atoi(argv[2] + dpi_flag.size()));
  } else if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  tintwright::WindowHarness window;
  if (!window.ready) return 1;

  window.Load(tintwright::Fixture("carcols.dat"));
  window.TypeVehicle("ban");
  window.ClickRow(2);

  if (!window.dialogs.errors.isEmpty() || !window.dialogs.unexpected.isEmpty()) {
    std::cerr << "the session did not run cleanly\n";
    return 1;
  }
  if (!Save(*window.form, argv[1])) return 1;
  if (argc == 2 || at_density) return 0;

  QTest::mouseDClick(window.Find("Panel1"), Qt::LeftButton);
  QWidget* palette = window.Find("PaletteWindow");
  if (palette == nullptr || !palette->isVisible() || !QTest::qWaitForWindowExposed(palette)) {
    std::cerr << "the palette did not open\n";
    return 1;
  }
  if (!Save(*palette, argv[2])) return 1;
  if (argc == 3) return 0;

  {
    const auto dialog = tintwright::MakeColorDialog(window.form->State().Palette[14]);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) {
      std::cerr << "the colour dialog did not open\n";
      return 1;
    }
    if (!Save(*dialog, argv[3])) return 1;
  }
  if (argc == 4) return 0;

  palette->close();
  window.TypePair("12", "94");
  window.dialogs.answers = {true};
  window.Press("AddButton");
  QMenuBar& bar = *window.form->menuBar();
  QMenu& editing = *window.Find<QMenu>("Editing1");
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(editing.menuAction()).center());
  if (!QTest::qWaitFor([&] { return editing.isVisible(); }) ||
      !QTest::qWaitForWindowExposed(&editing) || !window.dialogs.errors.isEmpty()) {
    std::cerr << "the menu did not open\n";
    return 1;
  }
  return SaveWithMenu(*window.form, editing, argv[4]) ? 0 : 1;
}
