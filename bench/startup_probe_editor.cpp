// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's start-up as main.cpp runs it, ending at its first paint.
#include <QApplication>

#include "first_paint.h"
#include "qt_window/poging4.h"
#include "qt_window/system_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tintwright::SystemDialogs dialogs;
  tintwright::TForm1 form(dialogs);
  const tintwright::FirstPaintExit exit_after_paint(form);
  form.show();
  return QApplication::exec();
}
