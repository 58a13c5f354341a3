/*
 * Sets up a table with capped column widths and signals the release of the left mouse button after
 * the base class has handled it.
 */
#include "ui/combination_list.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace tintwright {

CombinationList::CombinationList(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->setMaximumSectionSize(200);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The selection stays as visible when the list loses the focus.
  QPalette colors = palette();
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
  }
  // palette() was copied above, so the changed colours take effect only when set here.
  setPalette(colors);
}

void CombinationList::mouseReleaseEvent(QMouseEvent* event) {
  QTableWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit MouseClicked();
}

}  // namespace tintwright
