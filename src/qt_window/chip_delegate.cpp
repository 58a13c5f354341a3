// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_window/chip_delegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace tintwright {

// Has the style draw a colour cell with an empty icon, then fills the room it kept for the
// decoration, so no selection tint reaches the chip.
void ChipDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  const QVariant decoration = index.data(Qt::DecorationRole);
  if (decoration.typeId() != QMetaType::QColor) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  // The style keeps the chip's room and draws the rest; the chip itself is
  // filled here.
  cell.icon = QIcon();
  // At least 4 pixels, and 6 less than the row where that is the smaller: a 16-pixel decoration
  // gives 14 in a 20-pixel row.
  const int side = std::max(4, std::min(cell.decorationSize.height(), cell.rect.height() - 6));
  cell.decorationSize = QSize(side, side);
  const QWidget* view = cell.widget;
  QStyle* style = view != nullptr ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
  const QRect chip = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &cell, view);
  painter->save();
  painter->fillRect(chip, decoration.value<QColor>());
  painter->setPen(cell.palette.color(QPalette::Dark));
  painter->setBrush(Qt::NoBrush);
  // A thin pen's outline reaches one pixel past the rectangle's width and height, so it is shrunk
  // by one to stay on the chip.
  painter->drawRect(chip.adjusted(0, 0, -1, -1));
  painter->restore();
}

}  // namespace tintwright
