// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program does to show a window, ending at its first
// paint: the baseline of the start-up benchmark. Given "text", the window
// shows one line of text, so the start-up includes loading a font, which any
// window with words in it pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  const bool with_text = argc > 1 && std::strcmp(argv[1], "text") == 0;
  QApplication application(argc, argv);
  QWidget window;
  window.resize(628, 464);
  if (with_text) (new QLabel("Tintwright", &window))->move(16, 16);
  const tintwright::FirstPaintExit exit_after_paint(window);
  window.show();
  return QApplication::exec();
}
