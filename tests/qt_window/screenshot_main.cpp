// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the editor as a user sees it after loading the sample table,
// choosing 'banshee' and clicking one of its pairs, into the PNG file named
// on the command line; and, when a second file is named, the palette opened
// from the first swatch, on the colour just clicked.
#include <QApplication>
#include <QTableView>
#include <iostream>

#include "window_harness.h"

namespace {

bool Save(QWidget& widget, const char* path) {
  if (widget.grab().save(path)) return true;
  std::cerr << "cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: " << argv[0] << " OUTPUT.png [PALETTE.png]\n";
    return 2;
  }
  // Offscreen unless a platform is named, as the Windows build's picture
  // names the system's own, to be drawn in its native style.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
  if (argc == 2) return 0;

  QTest::mouseDClick(window.Find("Panel1"), Qt::LeftButton);
  QWidget* palette = window.Find("PaletteWindow");
  if (palette == nullptr || !palette->isVisible() || !QTest::qWaitForWindowExposed(palette)) {
    std::cerr << "the palette did not open\n";
    return 1;
  }
  return Save(*palette, argv[2]) ? 0 : 1;
}
