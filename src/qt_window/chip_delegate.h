// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

namespace tintwright {

// Draws a cell whose decoration is a colour as a chip of exactly that
// colour left of its text, selected or not: the style would tint a
// selected cell's decoration with the selection colour, and a chip must
// show the colour it stands for. Other cells are drawn as usual.
class ChipDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace tintwright
