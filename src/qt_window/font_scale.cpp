// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/font_scale.h"

#include <QWidget>

#include "window_rules/font_scale.h"

namespace tintwright {

// Only fonts given a size of their own: the others inherit a fitted one.
void FitFontsToTheLayout(QWidget& window) {
  const int dpi = window.logicalDpiY();
  if (dpi == 96) return;
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    if (!widget->testAttribute(Qt::WA_SetFont) ||
        !(widget->font().resolveMask() & QFont::SizeResolved))
      continue;
    QFont font = widget->font();
    font.setPointSizeF(LayoutPointSize(font.pointSizeF(), dpi));
    widget->setFont(font);
  }
}

}  // namespace tintwright
