// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/color_swatch.h"

#include <QAccessible>
#include <QPainter>

namespace tintwright {

// Converts colours between document and screen, dropping alpha on the way back, and paints the
// swatch from the colour SetColor stored.
QColor ScreenColor(Color color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

Color ColorOfScreen(const QColor& color) {
  return MakeColor(color.red(), color.green(), color.blue());
}

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {}

void ColorSwatch::SetColor(Color color, std::optional<std::int32_t> number) {
  color_ = color;
  number_ = number;
  update();
  // Sent once both fields are set, since a reader's description is built from them.
  QAccessibleEvent described(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(contentsRect(),
                   color_ ? ScreenColor(*color_) : palette().color(QPalette::Button));
  // Ended first because QFrame opens its own painter on this widget.
  painter.end();
  QFrame::paintEvent(event);
}

}  // namespace tintwright
