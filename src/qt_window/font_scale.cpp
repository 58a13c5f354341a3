// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/font_scale.h"

#include <QWidget>

#include "window_rules/font_scale.h"

namespace tintwright {

// Every widget gets its fitted font as its own: a widget does not always
// take a new font from its parent (the list's header keeps the one it had),
// so all are read first and then set.
void FitFontsToTheLayout(QWidget& window) {
  const int dpi = window.logicalDpiY();
  if (dpi == 96) return;
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  QList<QFont> fonts;
  for (const QWidget* widget : widgets) fonts << widget->font();
  for (qsizetype i = 0; i < widgets.size(); ++i) {
    fonts[i].setPointSizeF(LayoutPointSize(fonts[i].pointSizeF(), dpi));
    widgets[i]->setFont(fonts[i]);
  }
}

}  // namespace tintwright
