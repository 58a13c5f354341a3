// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the editor as a user sees it after loading the sample table,
// choosing 'banshee' and clicking one of its pairs, into the PNG file named
// on the command line, on a screen of 96 dots per inch or the density named
// after it.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "screen_density.h"
#include "window_harness.h"

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: " << argv[0] << " OUTPUT.png [DPI]\n";
    return 2;
  }
  // Offscreen unless a platform is named, as the Windows build's picture
  // names the system's own, to be drawn in its native style.
  std::optional<tintwright::ScreenDensity> density;
  if (argc == 3) {
    density.emplace(std::atoi(argv[2]));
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
  if (!window.form->grab().save(argv[1])) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
