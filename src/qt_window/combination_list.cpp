// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/combination_list.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "qt_window/chip_delegate.h"
#include "window_rules/pair_columns.h"

namespace tintwright {

CombinationList::CombinationList(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->setMinimumSectionSize(kMinPairColumnWidth);
  horizontalHeader()->setMaximumSectionSize(kMaxPairColumnWidth);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The selection stays as visible when the list loses the focus.
  QPalette colors = palette();
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
  }
  setPalette(colors);
  setItemDelegate(new ChipDelegate(this));
}

// The list's own frame is drawn outside the viewport, in the paint event of
// the list itself, which no paintEvent override sees.
bool CombinationList::event(QEvent* event) {
  const bool handled = QTableWidget::event(event);
  if (event->type() == QEvent::Paint && hasFocus()) {
    QPainter painter(this);
    const int width = frameWidth();
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
  }
  return handled;
}

void CombinationList::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  update();
}

void CombinationList::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  update();
}

void CombinationList::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit MouseClicked();
}

// The list also hears here of its viewport's resizes, among them the one a
// vertical scroll bar makes when the pairs outgrow the list.
void CombinationList::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  const std::array<int, 2> widths = PairColumnWidths(viewport()->width());
  for (int column = 0; column < 2; ++column) setColumnWidth(column, widths[column]);
}

}  // namespace tintwright
