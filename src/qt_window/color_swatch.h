// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <cstdint>
#include <optional>

#include "document/editor_state.h"

namespace tintwright {

// A colour of the document on the screen, and back.
QColor ScreenColor(Color color);
Color ColorOfScreen(const QColor& color);

// A raised panel that shows one colour, with its palette number where it
// has one. Until it is given one it shows the button face, as the window's
// background does. Screen readers hear of every change.
class ColorSwatch : public QFrame {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  void SetColor(Color color, std::optional<std::int32_t> number = std::nullopt);
  std::optional<Color> ShownColor() const { return color_; }
  std::optional<std::int32_t> ShownNumber() const { return number_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Color> color_;
  std::optional<std::int32_t> number_;
};

}  // namespace tintwright

using tintwright::ColorSwatch;
