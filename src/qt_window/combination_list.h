// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableWidget>

namespace tintwright {

// The combination list. It answers clicks of the left mouse button only, a
// click below the rows included, and only once the click has moved the
// selection; moving through the rows with the keyboard tells nobody. Its
// selection looks the same with or without the focus, so a frame in the
// selection colour shows when the keyboard is in it.
class CombinationList : public QTableWidget {
  Q_OBJECT

 public:
  explicit CombinationList(QWidget* parent = nullptr);

 signals:
  void MouseClicked();

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tintwright

using tintwright::CombinationList;
